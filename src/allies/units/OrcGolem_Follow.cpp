/*
 * Relays the golem motor's reported points to this unit's own movement, each through a delayed
 * coroutine, from SetTarget until the despawn.
 */
#include "allies/units/OrcGolem_Follow.h"

#include "allies/Ally_Motor.h"
#include "battle/core/IMovement.h"
#include "platform/GameObject.h"

namespace lw {

void OrcGolem_Follow::SetTarget(GameObject* golem) {
    // Drops the former golem first; otherwise a second SetTarget would leave two subscriptions,
    // and the older Id would be lost.
    Unsubscribe();
    target = ObjectHandle(golem);
    Ally_Motor* motor = golem ? golem->GetComponent<Ally_Motor>() : nullptr;
    if (!motor)
        return;
    m_golemMotor = Handle<Ally_Motor>(motor);
    Handle<OrcGolem_Follow> self(this);
    m_subscription = motor->onMoveTo.Add([self](Vector3 p) {
        if (OrcGolem_Follow* f = self.Get())
            f->SetPosition(p);
    });
}

void OrcGolem_Follow::SetPosition(Vector3 position) {
    if (gameObject()->activeInHierarchy())
        StartCoroutine(IEFollow(position));
}

Routine OrcGolem_Follow::IEFollow(Vector3 position) {
    co_await WaitForSeconds{kDelay};
    // With the default offset a report of (4, 2, 0) sends the orc golem to (5, 1.5, 0).
    if (IMovement* own = gameObject()->GetComponent<IMovement>())
        own->SetDestination(position + offset, nullptr, 1);
}

void OrcGolem_Follow::Unsubscribe() {
    // The motor may be gone before its follower, hence the handle; Id 0 means not subscribed.
    if (Ally_Motor* motor = m_golemMotor.Get())
        if (m_subscription)
            motor->onMoveTo.Remove(m_subscription);
    m_golemMotor = Handle<Ally_Motor>();
    m_subscription = 0;
}

void OrcGolem_Follow::OnDestroyObject() {
    Unsubscribe();
    target = ObjectHandle();
}

} // namespace lw
