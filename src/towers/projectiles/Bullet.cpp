#include "towers/projectiles/Bullet.h"

#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void Bullet::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void Bullet::Fire(GameObject* target, Vector3 offset) {
    if (TargetMove* move = targetMove.Get())
        move->offset = offset;
    if (!ShotHit::Home(targetMove.Get(), target, [this] { OnArrived(); })) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    Extensions::LookAt(gameObject(), {1, 0}, ProjectileAim::AimOf(target)->transform().position());
}

void Bullet::OnArrived() {
    ShotHit::Damage(m_target.Get(), this, damager);
    m_target.Reset();
    ShotHit::HideAndSetOff(gameObject());
}

} // namespace lw
