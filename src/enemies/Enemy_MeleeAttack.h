#pragma once
// The plain melee blow: after the hesitation, while it may still attack, one
// of stateAttacks (chosen at random) plays once on track 1 at AttackSpeed();
// on the animation event `eventAttack` the target, when one is set and has
// an IDamageable, takes a hit of the enemy's damage, and one of `sounds` (at
// random) plays, with or without a victim. The attack ends when the
// animation has played out. Without a skeleton or an attack animation the
// blow lands at once.
// Kits built on it choose their own animation (ChooseState), the events
// that land a blow (IsBlowEvent) and the blow itself (Hit); playingState()
// is the animation of the attack under way, also while a blow without an
// animation lands (null between attacks).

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

    template <class T> static void ReflectMelee(Fields<T>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks).Field("eventAttack", &T::eventAttack).Field("sounds", &T::sounds);
    }
    static void Reflect(Fields<Enemy_MeleeAttack>& f) { ReflectMelee(f); }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
    // The animation of the next blow (one of stateAttacks at random); null
    // for none.
    virtual const std::string* ChooseState(GameObject* target);
    virtual bool IsBlowEvent(const SkeletonEvent& e) const;
    const std::string* playingState() const { return playing() || m_landingAtOnce ? m_state : nullptr; }

private:
    const std::string* m_state = nullptr;
    bool m_landingAtOnce = false;
};

} // namespace lw
