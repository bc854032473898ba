#include "towers/projectiles/DamagerBall.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void DamagerBall::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void DamagerBall::Fire(GameObject* target) {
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

void DamagerBall::OnArrived() {
    ShotHit::Damage(m_target.Get(), this, damager);
    DestroyBall();
}

void DamagerBall::DestroyBall() {
    CancelInvoke(m_timeOut);
    m_timeOut = 0;
    if (TargetMove* move = targetMove.Get())
        move->Stop();
    m_target.Reset();
    ShotHit::Burst(explosive, transform().position());
    ShotHit::HideAndSetOff(gameObject());
}

} // namespace lw
