#pragma once
// The base of the kits' attacks: the ally attack with the hero's hit
// record, its readiness and its stun chance.
//
// - damager(): a new record of the current damage; a critical hit (the
//   equipment's increaseRatioCrit) doubles it and marks it crit; the
//   Boxer pet's damage buff doubles it again (x4 with a crit); the record's
//   callback starts the Buddy pet's burn ("hero") on the victim.
// - canAttack: the ally's readiness and no skill animation playing.
// - hasStunAbility: a fresh roll against the equipment's increaseRatioStun
//   on each read; kits stun for timeStunAbility (2 s) when it succeeds.
// - Chance rolls draw from the game's random source.
// - ForceAttack(animate, state): the kits' attack animation, forced once on
//   track 1 at speed max(1, 1 / timeAttack) so that a fast attacker's clip
//   keeps up with its reload; an empty state or no animator plays nothing.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Hero_ActiveSkill;
class Hero_BuffDamage;
class Hero_Pet;
class Hero_Data;

class Hero_Attack : public Ally_Attack {
public:
    static constexpr float kTimeStun = 2;

    Handle<Hero_ActiveSkill> hero_ActiveSkill;
    Handle<Hero_BuffDamage> hero_BuffDamage;
    Handle<Hero_Pet> hero_Pet;
    Handle<Hero_Data> hero_Data;

    Damager damager() const override;
    bool canAttack() const override;
    bool hasStunAbility() const;
    float timeStunAbility() const { return kTimeStun; }
    // True when intrinsic `index` is unlocked and `percentage` beats a draw in 0..99.
    bool RollIntrinsic(int index, float percentage) const;
    void ForceAttack(BaseAnimate* animate, const std::string& state);

    void Awake() override;

    static void Reflect(Fields<Hero_Attack>& f) { ReflectBase(f); }

private:
    void PetBurn(GameObject* victim);
};

} // namespace lw
