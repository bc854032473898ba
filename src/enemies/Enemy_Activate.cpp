/*
 * Switches an enemy's collider and visible group together with isActivate, and lets a decoy pass
 * hits to the hidden enemy; a missing collider or group is skipped.
 */
#include "enemies/Enemy_Activate.h"

#include "battle/core/IDamageable.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_Activate::Awake() {
    col = Handle<Collider2D>(gameObject()->GetComponent<Collider2D>());
}

void Enemy_Activate::Activate(bool value) {
    isActivate = value;
    if (Collider2D* c = col.Get())
        c->SetEnabled(value);
    if (GameObject* g = group.Get())
        g->SetActive(value);
}

} // namespace lw

namespace lw {

void Enemy_Activate::PassHit(Component* taker, const Damager& damager) {
    IDamageable* d = gameObject()->GetComponent<IDamageable>();
    if (!d)
        return;
    // Makes IsVisible() true for the length of this call only, so the hidden enemy can take the
    // hit while isActivate stays false.
    m_passing = true;
    d->TakeDamage(taker, damager);
    m_passing = false;
}

} // namespace lw
