#pragma once
// The plain melee blow: after the hesitation, while it may still attack, one
// of stateAttacks (chosen at random) plays once on track 1 at AttackSpeed();
// on the animation event `eventAttack` the target, when one is set and has
// an IDamageable, takes a hit of the enemy's damage, and one of `sounds` (at
// random) plays, with or without a victim. The attack ends when the
// animation has played out. Without a skeleton or an attack animation the
// blow lands at once.

#include "enemies/Enemy_Attack.h"
#include "platform/anim/TrackEntry.h"

#include <string>
#include <vector>

namespace lw {

class Enemy_MeleeAttack : public Enemy_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack = "attack";
    std::vector<std::string> sounds;

    void Start() override;
    void Update() override;

    // The blow itself (the animation event's handler); kits that strike
    // otherwise (an area) override it.
    virtual void Hit();

    static void Reflect(Fields<Enemy_MeleeAttack>& f) { ReflectMelee(f); }
    template <class T> static void ReflectMelee(Fields<T>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks).Field("eventAttack", &T::eventAttack).Field("sounds", &T::sounds);
    }

protected:
    // Whether the animation event lands a blow: by default `eventAttack` on
    // track 1 while this attack's clip plays.
    virtual bool Lands(const TrackEntry& entry, const SkeletonEvent& e) const;
    bool playing() const { return m_playing; }
    // One of `sounds` at random (an empty list or name plays nothing).
    void PlayBlowSound() const;
    void Attack(GameObject* target) override;
    void CancelAttack() override { m_playing = false; }

private:
    bool m_playing = false;
    float m_left = 0;
};

} // namespace lw
