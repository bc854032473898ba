/*
 * Flies a ball to its target through a WaveMove and hands the arrival to Hit.
 */
#include "towers/projectiles/WaveBall.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileAim.h"

namespace lw {

void WaveBall::Awake() {
    if (!waveMove)
        waveMove = Handle<WaveMove>(gameObject()->GetComponent<WaveMove>());
}

void WaveBall::Fire(GameObject* target) {
    WaveMove* move = waveMove.Get();
    if (!target || target->IsDestroyed() || !move) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    move->SetTarget(ProjectileAim::AimOf(target), [this] { OnArrived(); });
}

void WaveBall::OnArrived() {
    GameObject* target = m_target.Get();
    // Cleared before Hit runs, so a target set from within Hit is kept. Hit gets null for a target
    // gone in flight.
    m_target.Reset();
    Hit(target);
}

} // namespace lw
