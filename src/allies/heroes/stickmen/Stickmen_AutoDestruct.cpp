/*
 * Counts down once per spawn and then despawns the object through ObjectInit.
 */
#include "allies/heroes/stickmen/Stickmen_AutoDestruct.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"

namespace lw {

void Stickmen_AutoDestruct::Awake() {
    healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    objectInit = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void Stickmen_AutoDestruct::Init() {
    // A countdown left from an earlier spawn would cut the new life short.
    StopAllCoroutines();
    StartCoroutine(IELife());
}

Routine Stickmen_AutoDestruct::IELife() {
    co_await WaitForSeconds{timeLife};
    Base_Healthy* h = healthy.Get();
    ObjectInit* init = objectInit.Get();
    // An object already dead or no longer active is left alone.
    if (h && init && h->IsLife() && init->activate)
        init->DestroyObject();
}

} // namespace lw
