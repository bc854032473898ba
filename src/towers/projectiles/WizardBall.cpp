#include "towers/projectiles/WizardBall.h"

#include "battle/core/IBurn.h"
#include "battle/state/IBattleServices.h"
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
    if (!ShotHit::Home(targetMove.Get(), target, [this] { OnArrived(); })) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    CancelInvoke(m_timeOut);
    m_timeOut = Invoke([this] { DestroyBall(); }, kTimeOut);
    BattleServices().PlaySound("wizard_ball");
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
    if (!lava) {
        if (o)
            o->SetActive(false);
        return;
    }
    lava->damager = Damager(lavaAbilityData.damage);
    lava->layerTarget = LayerOpponent();
    lava->Action(lavaAbilityData.time);
}

void WizardBall::DestroyBall() {
    CancelInvoke(m_timeOut);
    m_timeOut = 0;
    if (TargetMove* move = targetMove.Get())
        move->Stop();
    m_target.Reset();
    ShotHit::Burst(explosive, transform().position());
    gameObject()->SetActive(false);
}

} // namespace lw
