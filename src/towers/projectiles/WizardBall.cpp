/*
 * Runs a homing shot from launch to burst, with ShotHit doing the flight, the damage and the
 * explosive. The flight ends in OnArrived, which hurts, burns and may leave lava, or at the
 * time-out directly in DestroyBall. Both ways finish in DestroyBall, so the clean-up is in one
 * place. m_target lives only from a successful Fire to that end.
 */
#include "towers/projectiles/WizardBall.h"

#include "battle/core/IBurn.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "towers/projectiles/Lava.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void WizardBall::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

Vector3 WizardBall::posCheck() const {
    return transform().position();
}

void WizardBall::Fire(GameObject* target) {
    if (!ShotHit::HomeBall(
            *this, targetMove.Get(), target, [this] { OnArrived(); }, [this] { DestroyBall(); }, kTimeOut, m_timeOut)) {
        // A pooled ball may still hold the target of an earlier shot.
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
}

void WizardBall::OnArrived() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    ShotHit::Damage(target, this, damager);
    for (GameObject* victim : FindTargets())
        if (IBurn* burn = victim->GetComponent<IBurn>())
            burn->Burn(kBurnId, damageBurn, timeBurn);
    if (lavaAbilityData.enabled)
        LeaveLava();
    DestroyBall();
}

void WizardBall::LeaveLava() {
    const Vector3 at = transform().position();
    if (!NavMesh::IsWalkable({at.x, at.y}))
        return;
    GameObject* o = ProjectileSources::Spawn(lavaSource, at);
    Lava* lava = o ? o->GetComponent<Lava>() : nullptr;
    // A spawned object without a Lava is switched off again, not left active in the scene.
    if (!lava) {
        if (o)
            o->SetActive(false);
        return;
    }
    // Damage and layers are set before Action starts the lava, since a pooled one may carry old
    // values.
    lava->damager = Damager(lavaAbilityData.damage);
    lava->layerTarget = LayerOpponent();
    lava->Action(lavaAbilityData.time);
}

void WizardBall::DestroyBall() {
    ShotHit::StopBall(*this, targetMove.Get(), m_timeOut);
    m_target.Reset();
    ShotHit::Burst(explosive, transform().position());
    gameObject()->SetActive(false);
}

} // namespace lw
