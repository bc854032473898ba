/*
 * Counts a strike down and drops it on its target. Fire starts the wait, Update ends it with Fall,
 * and a strike that hits goes on to a showing phase before switching off. Both phases share
 * m_left, so m_waiting and m_showing must not be true together.
 */
#include "towers/projectiles/LightningDamager.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IHealthy.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {

void LightningDamager::Look(bool visible) {
    if (GameObject* look = lightning.Get())
        look->SetActive(visible);
}

void LightningDamager::StrikeAfter(GameObject* target, const Damager& hit, float delay) {
    // Both fields are set first because Fire copies timeDelay into m_left.
    damager = hit;
    timeDelay = delay;
    Fire(target);
}

void LightningDamager::Fire(GameObject* target) {
    Look(false);
    m_showing = false;
    if (!target || target->IsDestroyed()) {
        m_waiting = false;
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    m_left = timeDelay;
    m_waiting = true;
}

void LightningDamager::Update() {
    if (m_waiting) {
        m_left -= Time::deltaTime();
        if (m_left <= 0)
            Fall();
        // Fall may have just put timeShow into m_left; returning keeps this frame's time from
        // being taken off it.
        return;
    }
    if (m_showing) {
        m_left -= Time::deltaTime();
        if (m_left <= 0) {
            m_showing = false;
            gameObject()->SetActive(false);
        }
    }
}

void LightningDamager::Fall() {
    m_waiting = false;
    GameObject* victim = m_target.Get();
    m_target.Reset();
    // A pooled enemy that died during the wait is not destroyed: it lies at
    // 0 hp or is switched off, back in its pool.
    const IHealthy* life = victim ? victim->GetComponent<IHealthy>() : nullptr;
    if (!victim || victim->IsDestroyed() || !victim->activeInHierarchy() || (life && !life->IsLife())) {
        gameObject()->SetActive(false);
        return;
    }
    transform().SetPosition(victim->transform().position() + Vector3{0, 0, -0.1f});
    Look(true);
    if (IDamageable* damageable = victim->GetComponent<IDamageable>())
        damageable->TakeDamage(this, damager);
    m_showing = true;
    m_left = timeShow;
}

// A pooled strike switched off midway would otherwise resume its old count when switched on again.
void LightningDamager::OnDisable() {
    m_waiting = false;
    m_showing = false;
    m_target.Reset();
}

} // namespace lw
