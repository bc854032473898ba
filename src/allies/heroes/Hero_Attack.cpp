/*
 * Builds the hero's hit record and settles its chance rolls, using the skill, buff, pet and
 * equipment components found on waking. Each of them may be missing, and its part is then left
 * out. The record carries a callback that leads back here to burn the victim.
 */
#include "allies/heroes/Hero_Attack.h"

#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/Hero_Pet.h"
#include "battle/core/IBurn.h"
#include "data/AttackData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Hero_Attack::Awake() {
    Ally_Attack::Awake();
    hero_ActiveSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
    hero_BuffDamage = Handle<Hero_BuffDamage>(gameObject()->GetComponent<Hero_BuffDamage>());
    hero_Pet = Handle<Hero_Pet>(gameObject()->GetComponent<Hero_Pet>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
}

void Hero_Attack::ForceAttack(BaseAnimate* animate, const std::string& state) {
    if (!animate || state.empty())
        return;
    // A reload of 0.5 s plays the clip at speed 2, one of 2 s at normal speed; a period of zero or
    // less also gives 1.
    float period = timeAttack();
    animate->ForceAnimation(state, 1, period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f);
}

Damager Hero_Attack::damager() const {
    const AttackData* stats = attackData();
    Damager d(stats ? stats->damage : 0.0f);
    const Hero_Data* data = hero_Data.Get();
    // Rolled anew on each call, so two records of one hero may differ. A ratio of 0.25 wins on
    // draws 0 to 24, and 0 never wins.
    if (data && data->abilities.increaseRatioCrit * 100 > float(Random::Game().Range(0, 100))) {
        d.action = DamageAction::crit;
        d.damage *= 2;
    }
    if (const Hero_BuffDamage* buff = hero_BuffDamage.Get())
        if (buff->IsBuffDamage())
            d.damage *= 2;
    // The const_cast is needed because the callback binds a non-const method from a const one.
    d.onDamaged = Damager::Callback::Bind<&Hero_Attack::PetBurn>(const_cast<Hero_Attack*>(this));
    return d;
}

void Hero_Attack::PetBurn(GameObject* victim) {
    const Hero_Pet* pet = hero_Pet.Get();
    // x is the burn's damage and y its time; only when both are zero is there no burn.
    if (!pet || !victim || (pet->burnData.x == 0 && pet->burnData.y == 0))
        return;
    if (IBurn* burn = victim->GetComponent<IBurn>())
        burn->Burn("hero", pet->burnData.x, pet->burnData.y);
}

bool Hero_Attack::canAttack() const {
    if (!Ally_Attack::canAttack())
        return false;
    const Hero_ActiveSkill* skill = hero_ActiveSkill.Get();
    return !skill || !skill->action();
}

bool Hero_Attack::hasStunAbility() const {
    const Hero_Data* data = hero_Data.Get();
    return data && float(Random::Game().Range(0, 100)) < data->abilities.increaseRatioStun * 100;
}

// Here the chance is already in percent, unlike the equipment ratios, and a locked intrinsic makes
// no draw.
bool Hero_Attack::RollIntrinsic(int index, float percentage) const {
    const Hero_Data* data = hero_Data.Get();
    if (!data || !data->IsUnlockedIntrinsic(index))
        return false;
    return percentage > float(Random::Game().Range(0, 100));
}

} // namespace lw
