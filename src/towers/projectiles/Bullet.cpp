/*
 * Sends one homing shot whose target is kept in m_target from launch to arrival.
 */
#include "towers/projectiles/Bullet.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void Bullet::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void Bullet::Fire(GameObject* target, Vector3 offset) {
    // Set before homing starts, and on every shot, because the pooled mover would otherwise keep
    // its last offset.
    if (TargetMove* move = targetMove.Get())
        move->offset = offset;
    ShotHit::HomeFacing(*this, targetMove.Get(), target, m_target, [this] { OnArrived(); });
}

void Bullet::OnArrived() {
    ShotHit::Damage(m_target.Get(), this, damager);
    m_target.Reset();
    ShotHit::HideAndSetOff(gameObject());
}

} // namespace lw
