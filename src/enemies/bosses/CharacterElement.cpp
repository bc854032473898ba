/*
 * Forwards damage and life queries to interfaces cached from the parent in Awake.
 */
#include "enemies/bosses/CharacterElement.h"

#include "platform/GameObject.h"

namespace lw {

void CharacterElement::Awake() {
    GameObject* p = parent.Get();
    if (!p)
        return;
    m_healthy = p->GetComponent<IHealthy>();
    // The raw interface pointer cannot tell whether its object still exists, so a handle to the
    // same component is kept and tested before each use. The cast of a null pointer yields null.
    m_healthyOwner = Handle<Component>(dynamic_cast<Component*>(m_healthy));
    m_damageable = p->GetComponent<IDamageable>();
    m_damageableOwner = Handle<Component>(dynamic_cast<Component*>(m_damageable));
}

void CharacterElement::TakeDamage(Component* taker, const Damager& damager) {
    if (m_damageableOwner.Get())
        m_damageable->TakeDamage(taker, damager);
}

float CharacterElement::GetCurrentHp() const {
    return m_healthyOwner.Get() ? m_healthy->GetCurrentHp() : 0;
}

bool CharacterElement::IsLife() const {
    return m_healthyOwner.Get() && m_healthy->IsLife();
}

} // namespace lw
