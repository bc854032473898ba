/*
 * Weakens hits according to who deals them: FullDamage sorts the taker by its type and components,
 * and TakeDamage passes Base_Healthy either the hit as it came or a scaled copy.
 */
#include "enemies/Orcs_Healthy.h"

#include "battle/core/Character_Attack.h"
#include "battle/core/IHeroData.h"
#include "battle/core/ISoldierUnit.h"
#include "platform/GameObject.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/RocketChase.h"

namespace lw {

bool Orcs_Healthy::FullDamage(const Component* taker) {
    if (!taker)
        return false;
    if (dynamic_cast<const Cannon*>(taker) || dynamic_cast<const RocketChase*>(taker))
        return true;
    if (!dynamic_cast<const Character_Attack*>(taker))
        return false;
    const GameObject* unit = taker->gameObject();
    return unit->GetComponent<ISoldierUnit>() || unit->GetComponent<IHeroData>();
}

void Orcs_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    if (FullDamage(taker)) {
        Base_Healthy::TakeDamage(taker, damager);
        return;
    }
    // The copy is needed because the caller's damager is const and may serve other hits; a damage
    // of 100 goes on as about 15.
    Damager reduced = damager;
    reduced.damage *= kArmour;
    Base_Healthy::TakeDamage(taker, reduced);
}

} // namespace lw
