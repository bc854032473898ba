#pragma once
// The bomber: after the hesitation it plays one of stateAttacks (at random)
// without asking canAttack again, so a bomber stunned while it hesitates
// still fires. At every event of that clip, while its target is there, a
// pooled cannon ball of `bombSource` leaves from posAttack with a new hit of
// the enemy's damage and the template's opponent layer (also while
// hypnotised) and is fired at the target. Its death blast is
// Bamber_Explosive.

#include "enemies/Enemy_ClipAttack.h"

#include <string>
#include <vector>

namespace lw {

class Bamber_Attack : public Enemy_ClipAttack {
public:
    std::vector<std::string> stateAttacks;
    std::string bombSource = "Cannon_enemy";
    ObjectHandle posAttack;

    // The shot itself (the animation events' handler).
    void FireBomb();

    static void Reflect(Fields<Bamber_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Bamber_Attack::stateAttacks)
            .Field("bombSource", &Bamber_Attack::bombSource)
            .Field("posAttack", &Bamber_Attack::posAttack);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
