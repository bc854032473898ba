/*
 * Filters a hit through the hero's skill state, reductions and prevention roll before handing it
 * to the ally intake. The components it consults are found on waking, and a missing one changes
 * nothing.
 */
#include "allies/heroes/Hero_Healthy.h"

#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/Hero_Pet.h"
#include "data/GameSetup.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

#include <algorithm>

namespace lw {

void Hero_Healthy::Awake() {
    Ally_Healthy::Awake();
    hero_ActiveSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    hero_Pet = Handle<Hero_Pet>(gameObject()->GetComponent<Hero_Pet>());
}

// On stage 1 in normal mode, 100 damage with a reduction of 0.25 and a pet bonus of 0.5 becomes
// 80, then 60, then 40.
float Hero_Healthy::Reduced(float damage) const {
    if (GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 1)
        damage *= 0.8f;
    if (const Hero_Data* d = hero_Data.Get())
        damage *= std::max(1 - d->abilities.reduceDamageReceived, 0.0f);
    if (const Hero_Pet* pet = hero_Pet.Get())
        damage /= 1 + pet->percentageHpIncrease;
    return damage;
}

void Hero_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    if (const Hero_ActiveSkill* skill = hero_ActiveSkill.Get())
        if (skill->action())
            return;
    // The caller's record is const, so the changes go into a copy.
    Damager own = damager;
    own.damage = Reduced(own.damage);
    if (const Hero_Data* d = hero_Data.Get())
        if (d->abilities.increaseRatioPreventDamageReceived * 100 > float(Random::Game().Range(0, 100)))
            own.damage = 0;
    Ally_Healthy::TakeDamage(taker, own);
}

} // namespace lw
