/*
 * Sends a ball along an arc, then hits, bursts and switches off, with the burst's name and depth
 * supplied by the derived class.
 */
#include "towers/projectiles/ThrownBall.h"

#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void ThrownBall::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void ThrownBall::Fire(GameObject* target) {
    ParabolMove* move = parabolMove.Get();
    if (!target || target->IsDestroyed() || !move) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    move->SetTarget(
        ProjectileAim::AimOf(target),
        [this](Vector3 next) {
            Extensions::LookAt(gameObject(), {0, 1}, next);
        },
        [this] { OnArrived(); });
}

void ThrownBall::OnArrived() {
    // The hit goes to the target given to Fire, not to the aim the arc follows, which may be its
    // Body. A target gone in flight gives null and takes no hit, yet the burst still shows.
    ShotHit::Damage(m_target.Get(), this, damager);
    m_target.Reset();
    Vector3 at = transform().position();
    at.z += burstDepth();
    ShotHit::Burst(burst(), at);
    gameObject()->SetActive(false);
}

} // namespace lw
