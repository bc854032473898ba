#pragma once
// A hit box that stands for a parent unit: hits on it go to the parent's
// IDamageable and life questions to the parent's IHealthy, so a boss's
// collider can be targeted and hurt on behalf of a part.
//
// Contract
// - parent is set by the scene; the parent's interfaces are looked up when
//   the hit box wakes. Without them a hit does nothing and the box reads
//   dead (0 hp), so finders pass it over.
// Frame loop only.

#include "battle/core/IDamageable.h"
#include "battle/core/IHealthy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class CharacterElement final : public Component, public IDamageable, public IHealthy {
public:
    ObjectHandle parent;

    void TakeDamage(Component* taker, const Damager& damager) override;
    float GetCurrentHp() const override;
    bool IsLife() const override;
    bool isLife() const { return IsLife(); }

    void Awake() override;

    static void Reflect(Fields<CharacterElement>& f) { f.Field("parent", &CharacterElement::parent); }

private:
    Handle<Component> m_healthyOwner;
    IHealthy* m_healthy = nullptr;
    Handle<Component> m_damageableOwner;
    IDamageable* m_damageable = nullptr;
};

} // namespace lw
