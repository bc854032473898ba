#pragma once
// The plain melee blow: after the hesitation, while it may still attack, one
// of stateAttacks (chosen at random) plays once on track 1 at AttackSpeed();
// on the animation event `eventAttack` the target, when one is set and has
// an IDamageable, takes a hit of the enemy's damage, and one of `sounds` (at
// random) plays, with or without a victim. The attack ends when the
// animation has played out. Without a skeleton or an attack animation the
// blow lands at once.

#include "enemies/Enemy_ClipAttack.h"

#include <string>
#include <vector>

namespace lw {

class Enemy_MeleeAttack : public Enemy_ClipAttack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack = "attack";
    std::vector<std::string> sounds;

    // The blow itself (the animation event's handler); kits that strike
    // otherwise (an area) override it.
    virtual void Hit();

    static void Reflect(Fields<Enemy_MeleeAttack>& f) { ReflectMelee(f); }
    template <class T> static void ReflectMelee(Fields<T>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks).Field("eventAttack", &T::eventAttack).Field("sounds", &T::sounds);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
