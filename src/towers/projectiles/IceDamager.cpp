/*
 * Hits whatever stands at the spike when it is fired, then lets the animation clock, or a plain
 * timer when nothing can play, switch the object off. The completion listener is hooked up once in
 * Start and serves later calls of Fire.
 */
#include "towers/projectiles/IceDamager.h"

#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void IceDamager::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void IceDamager::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    Handle<IceDamager> self(this);
    a->AddComplete([self](TrackEntry& entry) {
        if (IceDamager* s = self.Get())
            s->OnComplete(entry);
    });
    m_subscribed = true;
}

void IceDamager::Fire() {
    for (GameObject* victim : FindTargets())
        if (IDamageable* damageable = victim->GetComponent<IDamageable>())
            damageable->TakeDamage(this, damager);
    BaseAnimate* a = animate.Get();
    TrackEntry* action = a && !stateAction.empty() ? a->SetAnimation(stateAction, 0, false) : nullptr;
    if (!action || !action->animation()) {
        Extensions::SetOff(gameObject(), kStand);
        return;
    }
    // The delay counts from the start of stateAction, so its length is added: a 1.2 s action gives
    // 4.2 s.
    a->AddAnimation(stateDisappear, 0, false, action->animationDuration() + kStand);
}

void IceDamager::OnComplete(TrackEntry& entry) {
    // The completion of stateAction arrives here too, so the name decides.
    if (entry.animationName() == stateDisappear)
        gameObject()->SetActive(false);
}

} // namespace lw
