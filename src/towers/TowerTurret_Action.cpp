/*
 * Runs a weapon's search-and-act loop on a timer of its own. IEAction finds a target and passes it
 * to Attack, which stores it and starts the skill animation; the animation's event then reaches
 * OnEvent, which calls the subclass's Fire. Start must have subscribed to the animation for that
 * last step to happen.
 */
#include "towers/TowerTurret_Action.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "towers/Tower.h"
#include "towers/Tower_Data.h"

namespace lw {

void TowerTurret_Action::Awake() {
    // Handles that are already set are kept; only empty ones are looked up.
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!tower)
        tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
}

void TowerTurret_Action::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callback holds a handle, so an event arriving after this component is gone does nothing.
    Handle<TowerTurret_Action> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (TowerTurret_Action* action = self.Get())
            action->OnEvent(entry, event);
    });
}

const TowerTurretData* TowerTurret_Action::stats() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->current<TowerTurretData>() : nullptr;
}

bool TowerTurret_Action::canAttack() const {
    return gameObject()->activeInHierarchy();
}

void TowerTurret_Action::Action() {
    // Stopping first keeps a repeated call from leaving two loops that share `time` and `target`.
    StopAllCoroutines();
    if (gameObject()->activeInHierarchy())
        StartCoroutine(IEAction());
}

void TowerTurret_Action::Attack(GameObject* newTarget) {
    target = ObjectHandle(newTarget);
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateSkill, 2, 1);
}

void TowerTurret_Action::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    // Checked again here because the object may have been deactivated between Attack and the
    // event.
    if (event.name == eventSkill && canAttack())
        Fire();
}

Routine TowerTurret_Action::IEAction() {
    co_await WaitEndOfFrame{};
    for (;;) {
        co_await WaitUntil([this] { return canAttack(); });
        GameObject* found = FindTarget();
        if (!found) {
            co_await WaitForSeconds{kSearchWait};
            continue;
        }
        Attack(found);
        // At least one frame per act, whatever the period.
        time = 0;
        // With a period of 0 the body still runs once, so the outer loop cannot spin within a
        // single frame.
        do {
            co_await WaitNextFrame{};
            time += Time::deltaTime();
        } while (time < period());
    }
}

} // namespace lw
