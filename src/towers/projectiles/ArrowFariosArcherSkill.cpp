/*
 * Flies the skill arrow in a straight line, stepped by hand. Both Fire overloads choose the mode,
 * place the arrow with InitTo and then Launch it, which takes the first step immediately; Update
 * takes the later ones. StepFlight ends either in OnTargetReached, which deals the damage, or
 * directly in DestroyArrow.
 */
#include "towers/projectiles/ArrowFariosArcherSkill.h"

#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void ArrowFariosArcherSkill::InitTo(Vector3 point) {
    Vector3 here = transform().position();
    Vector3 toPoint = point - here;
    float distance = toPoint.Magnitude();
    // From (0,0,0) toward (4,0,0) the arrow starts at (1,0,0). The short-distance case also avoids
    // dividing by zero when the point is where the arrow stands.
    Vector3 start = distance <= 1 ? point : here + toPoint * (1 / distance);
    transform().SetPosition(start);
    if (GameObject* flash = ProjectileSources::Spawn(effectFire, start))
        Extensions::LookAt(flash, {1, 0}, point);
    Extensions::LookAt(gameObject(), {1, 0}, point);
}

void ArrowFariosArcherSkill::Fire(GameObject* target) {
    if (!target || target->IsDestroyed()) {
        gameObject()->SetActive(false);
        return;
    }
    GameObject* aim = ProjectileAim::AimOf(target);
    m_target = ObjectHandle(target);
    m_aim = ObjectHandle(aim);
    m_homing = true;
    InitTo(aim->transform().position());
    Launch(aim->transform().position());
}

void ArrowFariosArcherSkill::Fire(Vector3 point) {
    m_target.Reset();
    m_aim.Reset();
    // Must be set before Launch, whose first step already reads it.
    m_homing = false;
    InitTo(point);
    Launch(point);
}

void ArrowFariosArcherSkill::Launch(Vector3 goal) {
    m_goal = goal;
    m_flight.flying = true;
    StepFlight();
}

void ArrowFariosArcherSkill::Update() {
    if (m_flight.Due())
        StepFlight();
}

void ArrowFariosArcherSkill::StepFlight() {
    // Once the aim is destroyed m_goal keeps its last value, so the flight still finishes there.
    if (m_homing)
        if (const GameObject* aim = m_aim.Get())
            m_goal = aim->transform().position();
    if (!m_flight.Step(transform(), m_goal, speed))
        return;
    if (m_homing)
        OnTargetReached();
    else
        DestroyArrow();
}

void ArrowFariosArcherSkill::OnTargetReached() {
    // A victim destroyed during the flight takes nothing, yet the arrow still ends with its
    // collision effect.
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
    // Switching off also runs OnDisable, which clears the flying flag.
    gameObject()->SetActive(false);
}

} // namespace lw
