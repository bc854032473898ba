/*
 * Ties a tower shutdown to an animation's events. Start subscribes once to the animator, Attack
 * places the cloud and starts the animation, and the callbacks then strike and finish. They act
 * only while m_attacking is set and the entry is the attack animation.
 */
#include "towers/projectiles/BlackCloud.h"

#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void BlackCloud::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void BlackCloud::Start() {
    BaseAnimate* a = animate.Get();
    // The guard keeps a second Start from doubling the callbacks, which would strike twice per
    // event.
    if (!a || m_subscribed)
        return;
    // The callbacks hold a handle instead of a raw pointer, so they do nothing once the cloud is
    // gone.
    Handle<BlackCloud> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        if (BlackCloud* c = self.Get())
            c->OnEvent(entry);
    });
    a->AddComplete([self](TrackEntry& entry) {
        if (BlackCloud* c = self.Get())
            c->OnComplete(entry);
    });
    m_subscribed = true;
}

void BlackCloud::Attack(GameObject* newTarget) {
    target = ObjectHandle(newTarget);
    ITowerPointLock* point = newTarget ? newTarget->GetComponent<ITowerPointLock>() : nullptr;
    std::optional<Vector3> top = point ? point->TopTowerPosition() : std::nullopt;
    if (!top) {
        if (newTarget)
            transform().SetPosition(newTarget->transform().position());
        target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    transform().SetPosition(*top + Vector3{0, 1, -0.1f});
    // Set before the animation starts, because OnEvent and OnComplete ignore everything while it
    // is false.
    m_attacking = true;
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateAttack.empty() ? a->SetAnimation(stateAttack, 0, false) : nullptr;
    // No usable animation means no event or completion to wait for, so the strike and the
    // switch-off happen here.
    if (!entry || !entry->animation()) {
        Strike();
        m_attacking = false;
        gameObject()->SetActive(false);
    }
}

void BlackCloud::OnEvent(TrackEntry& entry) {
    if (m_attacking && entry.animationName() == stateAttack)
        Strike();
}

void BlackCloud::Strike() {
    GameObject* t = target.Get();
    // The target is looked up again on each strike, as it may have vanished since Attack; the
    // sound plays either way.
    if (ITowerPointLock* point = t ? t->GetComponent<ITowerPointLock>() : nullptr)
        point->Deactivate(timeDeactive(), kDeactivateEffect);
    BattleServices().PlaySound("lightning_shoot");
}

void BlackCloud::OnComplete(TrackEntry& entry) {
    if (!m_attacking || entry.animationName() != stateAttack)
        return;
    m_attacking = false;
    target.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw
