/*
 * Fills the three handles on waking, leaving those already set, and on start hooks the health's
 * knock-down, which stops this component's coroutines.
 */
#include "towers/SnowUnit.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void SnowUnit::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!objectInit)
        objectInit = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
    if (!base_Healthy)
        base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void SnowUnit::Start() {
    // The flag keeps a repeated Start from subscribing twice; without a health component it stays
    // false.
    if (Base_Healthy* health = base_Healthy.Get(); health && !m_subscribed) {
        health->onKnockedDown.Add<&SnowUnit::OnKnockDown>(this);
        m_subscribed = true;
    }
}

void SnowUnit::OnKnockDown() {
    StopAllCoroutines();
}

} // namespace lw
