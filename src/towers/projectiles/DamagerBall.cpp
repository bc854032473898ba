/*
 * Homes on one target, with arrival and time-out as the two callbacks Fire registers; both end in
 * DestroyBall.
 */
#include "towers/projectiles/DamagerBall.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void DamagerBall::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void DamagerBall::Fire(GameObject* target) {
    if (!ShotHit::HomeBall(
            *this, targetMove.Get(), target, [this] { OnArrived(); }, [this] { DestroyBall(); }, kTimeOut, m_timeOut)) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
}

void DamagerBall::OnArrived() {
    ShotHit::Damage(m_target.Get(), this, damager);
    DestroyBall();
}

void DamagerBall::DestroyBall() {
    // Stopping comes first, so neither a pending time-out nor the flight can end the ball a second
    // time.
    ShotHit::StopBall(*this, targetMove.Get(), m_timeOut);
    m_target.Reset();
    // Shown before hiding, which moves the ball away in z.
    ShotHit::Burst(explosive, transform().position());
    ShotHit::HideAndSetOff(gameObject());
}

} // namespace lw
