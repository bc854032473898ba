#pragma once
// A hero's hit points: the ally intake behind the hero's reductions, in
// this order:
//  1. while the skill animation plays the hit is ignored entirely (no
//     damage, effect, callback or regeneration restart);
//  2. x 0.8 in normal mode on stage 1;
//  3. x max(1 - reduceDamageReceived, 0) (equipment);
//  4. a roll against increaseRatioPreventDamageReceived makes it 0 (the hit
//     still lands: effect, callback, regeneration restart);
//  5. / (1 + the Gobest pet's percentageHpIncrease);
//  6. the ally intake (shield and shock factors, regeneration restart).
// The reductions act on the hero's own copy of the record.

#include "allies/Ally_Healthy.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Hero_ActiveSkill;
class Hero_Data;
class Hero_Pet;

class Hero_Healthy : public Ally_Healthy {
public:
    Handle<Hero_ActiveSkill> hero_ActiveSkill;
    Handle<Hero_Data> hero_Data;
    Handle<Hero_Pet> hero_Pet;

    void TakeDamage(Component* taker, const Damager& damager) override;
    // The damage that reaches the ally intake (steps 2 to 5), without the prevention roll.
    float Reduced(float damage) const;
    void Awake() override;

    static void Reflect(Fields<Hero_Healthy>& f) { ReflectBase(f); }
};

} // namespace lw
