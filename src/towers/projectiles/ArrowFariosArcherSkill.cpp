#include "towers/projectiles/ArrowFariosArcherSkill.h"

#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void ArrowFariosArcherSkill::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void ArrowFariosArcherSkill::InitTo(Vector3 point) {
    Vector3 here = transform().position();
    Vector3 toPoint = point - here;
    float distance = toPoint.Magnitude();
    Vector3 start = distance <= 1 ? point : here + toPoint * (1 / distance);
    transform().SetPosition(start);
    if (GameObject* flash = ProjectileSources::Spawn(effectFire, start))
        Extensions::LookAt(flash, {1, 0}, point);
    Extensions::LookAt(gameObject(), {1, 0}, point);
}

void ArrowFariosArcherSkill::Fire(GameObject* target) {
    TargetMove* move = targetMove.Get();
    if (!target || target->IsDestroyed() || !LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    GameObject* aim = ProjectileAim::AimOf(target);
    m_target = ObjectHandle(target);
    InitTo(aim->transform().position());
    move->SetTarget(aim, [this] { OnTargetReached(); });
}

void ArrowFariosArcherSkill::Fire(Vector3 point) {
    PointerMove* move = pointerMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    m_target.Reset();
    InitTo(point);
    move->SetPoint(point, [this] { DestroyArrow(); });
}

void ArrowFariosArcherSkill::OnTargetReached() {
    if (GameObject* victim = m_target.Get()) {
        if (IDamageable* damageable = victim->GetComponent<IDamageable>())
            damageable->TakeDamage(m_taker ? m_taker.Get() : this, damager);
        if (onDamaged)
            onDamaged(victim);
    }
    m_target.Reset();
    DestroyArrow();
}

void ArrowFariosArcherSkill::DestroyArrow() {
    Vector3 here = transform().position();
    ProjectileSources::Spawn(effectCollision, {here.x, here.y, here.z - 0.1f});
    gameObject()->SetActive(false);
}

} // namespace lw
