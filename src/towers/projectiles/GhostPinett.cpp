/*
 * Flies a ghost to a target or point and strikes one victim there. Each Fire overload picks its
 * own arrival callback: one strikes the target remembered in m_target, the other searches only on
 * landing. Both finish in Strike.
 */
#include "towers/projectiles/GhostPinett.h"

#include "battle/core/IFreeze.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void GhostPinett::Awake() {
    if (!waveMove)
        waveMove = Handle<WaveMove>(gameObject()->GetComponent<WaveMove>());
}

Vector3 GhostPinett::posCheck() const {
    return transform().position();
}

void GhostPinett::Fire(GameObject* target) {
    WaveMove* move = waveMove.Get();
    if (!target || target->IsDestroyed() || !move) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    move->SetTarget(ProjectileAim::AimOf(target), [this] { OnArrivedAtTarget(); });
}

void GhostPinett::Fire(Vector3 point) {
    // Forgets the target of an earlier shot, since a point shot chooses its victim on arrival.
    m_target.Reset();
    WaveMove* move = waveMove.Get();
    if (!move) {
        gameObject()->SetActive(false);
        return;
    }
    move->SetDestination(point, [this] { OnArrivedAtPoint(); });
}

void GhostPinett::Strike(GameObject* victim) {
    if (victim) {
        // Freezing is optional: a victim without IFreeze still takes the damage.
        if (IFreeze* freeze = victim->GetComponent<IFreeze>())
            freeze->Freeze(timeFreeze);
        ShotHit::Damage(victim, this, damager);
    }
    // Outside the victim test, so a ghost that finds nobody is switched off as well.
    Extensions::SetOff(gameObject(), kOffTime);
}

void GhostPinett::OnArrivedAtTarget() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    Strike(target);
}

void GhostPinett::OnArrivedAtPoint() {
    Strike(FindTarget());
}

} // namespace lw
