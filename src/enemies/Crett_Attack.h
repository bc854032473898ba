#pragma once
// The Crett: strikes close and throws far. After the hesitation, while it
// may still attack, it plays stateAttackMelee on a target nearer than 1.0
// (measured from its own position when the clip is chosen), else
// stateAttackFar. At the event `eventAttack`, and only while its target is
// there and alive: of the close clip, the target alone takes a new hit of
// the enemy's damage and "crett_attack1" plays; of the far clip, a pooled
// ball of `ballSource` leaves from posAttack with that hit, thrown at the
// target, and "crett_attack2" plays.

#include "enemies/Enemy_ClipAttack.h"

#include <string>

namespace lw {

class Crett_Attack : public Enemy_ClipAttack {
public:
    static constexpr float kMeleeDistance = 1.0f;

    std::string stateAttackMelee = "attack";
    std::string stateAttackFar = "throw";
    std::string eventAttack = "attack";
    std::string ballSource = "BallThrowDamager_enemy";
    ObjectHandle posAttack;

    static void Reflect(Fields<Crett_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttackMelee", &Crett_Attack::stateAttackMelee)
            .Field("stateAttackFar", &Crett_Attack::stateAttackFar)
            .Field("eventAttack", &Crett_Attack::eventAttack)
            .Field("ballSource", &Crett_Attack::ballSource)
            .Field("posAttack", &Crett_Attack::posAttack);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
