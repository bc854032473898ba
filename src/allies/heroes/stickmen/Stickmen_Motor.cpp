/*
 * Adds to the base motor's move order a shadow left behind, gated by intrinsic 3.
 */
#include "allies/heroes/stickmen/Stickmen_Motor.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/stickmen/Stickmen_Shadow.h"
#include "platform/GameObject.h"

namespace lw {

void Stickmen_Motor::Awake() {
    Spiderman_Motor::Awake();
    shadow = Handle<Stickmen_Shadow>(gameObject()->GetComponent<Stickmen_Shadow>());
}

void Stickmen_Motor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    Spiderman_Motor::SetDestination(point, std::move(callback), multiply);
    // CallShadow uses the hero's position at the moment of this call, that is, after the base
    // order has returned.
    const Hero_Data* d = hero_Data.Get();
    if (Alive() && d && d->IsUnlockedIntrinsic(3))
        if (Stickmen_Shadow* s = shadow.Get())
            s->CallShadow();
}

} // namespace lw
