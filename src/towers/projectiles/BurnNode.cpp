/*
 * Deals repeated area damage, with m_left as the countdown shared by OnEnable, Arm and Update.
 * Enabling clears it so the next Update checks; Arm checks at once and starts a full tick.
 */
#include "towers/projectiles/BurnNode.h"

#include "battle/core/IDamageable.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Time.h"

namespace lw {

void BurnNode::Awake() {
    if (!col)
        col = Handle<Collider2D>(gameObject()->GetComponent<Collider2D>());
    m_found.reserve(16);
}

void BurnNode::OnEnable() {
    m_left = 0;
}

void BurnNode::Arm(const Damager& hit, uint32_t layer) {
    damager = hit;
    layerTarget = layer;
    Check();
    m_left = kTick;
}

void BurnNode::Update() {
    m_left -= Time::deltaTime();
    if (m_left > 0)
        return;
    Check();
    // The overshoot is dropped: a countdown at -0.02 restarts at 1, not 0.98, so an update makes
    // at most one check.
    m_left = kTick;
}

void BurnNode::Check() {
    const Collider2D* own = col.Get();
    if (!own)
        return;
    m_found.clear();
    Physics2D::OverlapCollider(*own, layerTarget, m_found);
    for (Collider2D* c : m_found) {
        GameObject* o = c ? c->gameObject() : nullptr;
        // The node's own layer may be in layerTarget, so it skips itself.
        if (!o || o == gameObject())
            continue;
        if (IDamageable* damageable = o->GetComponent<IDamageable>())
            damageable->TakeDamage(this, damager);
    }
}

} // namespace lw
