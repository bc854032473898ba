/*
 * Handles a shore crossing in two phases: the follower's step signal only records the end point
 * and sets m_pending, and LateUpdate consumes both before handing over to the subclass's OnShore.
 */
#include "enemies/Enemy_ShoreWatch.h"

#include "battle/core/Base_Healthy.h"
#include "battle/map/PathMovement.h"
#include "enemies/EnemyShore.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_ShoreWatch::Awake() {
    GameObject* o = gameObject();
    pathMovement = Handle<PathMovement>(o->GetComponent<PathMovement>());
    enemy_Motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
}

void Enemy_ShoreWatch::Start() {
    if (PathMovement* m = pathMovement.Get())
        m->onNext.Add<&Enemy_ShoreWatch::OnNext>(this);
}

bool Enemy_ShoreWatch::IsAlive() const {
    const Base_Healthy* h = base_Healthy.Get();
    return !h || h->IsLife();
}

void Enemy_ShoreWatch::OnNext(Vector3 position) {
    // While one crossing is pending further steps are ignored, so the first recorded end point
    // stands.
    if (m_pending || !IsAlive() || !EnemyShore::Crosses(transform().position(), position))
        return;
    m_pending = true;
    m_shore = position;
}

void Enemy_ShoreWatch::LateUpdate() {
    if (!m_pending)
        return;
    // Cleared before the life check, so a crossing by an enemy that has since died is dropped, not
    // kept.
    m_pending = false;
    if (!IsAlive())
        return;
    transform().SetPosition(m_shore);
    OnShore();
}

} // namespace lw
