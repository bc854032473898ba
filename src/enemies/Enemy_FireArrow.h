#pragma once
// The plain ranged attack: after the hesitation one of stateAttacks (at
// random) plays once on track 1 at AttackSpeed(), without asking canAttack
// again; on the animation event `eventAttack` a pooled arrow of
// `arrowSource` leaves from `posAttack` (the enemy itself when unset) with a
// new hit of the enemy's damage, credited to this attack, and is fired at
// the current target (an arrow fired at no target puts itself away). The
// attack ends when the clip has played out; without a clip the arrow leaves
// at once.

#include "enemies/Enemy_ClipAttack.h"
#include "platform/Handle.h"

#include <string>
#include <vector>

namespace lw {

class Enemy_FireArrow : public Enemy_ClipAttack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack = "attack";
    std::string arrowSource = "Arrow_archer";
    ObjectHandle posAttack;

    // The shot itself (the animation event's handler).
    void Fire();

    static void Reflect(Fields<Enemy_FireArrow>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Enemy_FireArrow::stateAttacks)
            .Field("eventAttack", &Enemy_FireArrow::eventAttack)
            .Field("arrowSource", &Enemy_FireArrow::arrowSource)
            .Field("posAttack", &Enemy_FireArrow::posAttack);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
