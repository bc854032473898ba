/*
 * Runs one beam strike: Fire arms it, the clip's attack event deals the hit through Strike, and
 * the clip's end goes to the callback or switches the object off. m_striking gates both clip
 * handlers, so events outside a strike do nothing. Damage, taker, shock and stun are read at the
 * moment of the hit, so they must be set before Fire.
 */
#include "towers/projectiles/Lightning.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IElectricShock.h"
#include "battle/core/IStun.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Lightning::StrikeFrom(GameObject* root, GameObject* newTarget, const Damager& hit) {
    damager = hit;
    Fire(root, newTarget);
}

void Lightning::Fire(GameObject* root, GameObject* newTarget, Callback onCollision) {
    m_target = ObjectHandle(newTarget);
    m_onCollision = onCollision;
    m_striking = true;
    if (!Begin(root, ProjectileAim::AimOf(newTarget))) {
        // No clip will drive this strike, so hit and end run here in order; m_striking must
        // already be true or OnClipComplete would return early.
        Strike();
        OnClipComplete();
    }
}

void Lightning::OnClipEvent(std::string_view eventName) {
    if (m_striking && eventName == eventAttack)
        Strike();
}

void Lightning::Strike() {
    GameObject* victim = m_target.Get();
    if (!victim || victim->IsDestroyed())
        return;
    if (IDamageable* damageable = victim->GetComponent<IDamageable>())
        damageable->TakeDamage(taker.Get(), damager);
    if (!collisionEffect.empty())
        ProjectileSources::Spawn(collisionEffect, victim->transform().position() + Vector3{0, 0, -0.1f});
    if (electricShockData.enabled)
        if (IElectricShock* shock = victim->GetComponent<IElectricShock>())
            shock->ElectricShock(electricShockData.time, electricShockData.intensity);
    if (stunData.enabled)
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(stunData.time);
}

void Lightning::OnClipComplete() {
    if (!m_striking)
        return;
    m_striking = false;
    // The callback may fire this lightning again (the chain's next jump),
    // which arms a new callback: take this one out first.
    Callback callback = m_onCollision;
    m_onCollision = {};
    GameObject* struck = m_target.Get();
    if (callback) {
        callback(struck);
        // Leaves m_target and the active state alone, because the callback may have started a new
        // strike that uses both.
        return;
    }
    m_target.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw
