#pragma once
// The Baver: strikes close and throws far. After the hesitation, while it
// may still attack, it plays stateAttackMelee on a target nearer than 1.5
// (measured from its own position when the clip is chosen), else
// stateAttackFar. At the event `eventAttack` of the close clip every target
// of its finder (EnemyCloseFindTarget, within 0.5 of its blow) takes a new
// hit of the enemy's damage and soundMelee plays; at that event of the far
// clip, while its target is there and alive, a pooled ball of `ballSource`
// leaves from posAttack with a new hit of the enemy's damage, thrown at the
// target, and soundFar plays.

#include "enemies/Enemy_ClipAttack.h"

#include <string>

namespace lw {

class EnemyCloseFindTarget;

class Baver_Attack : public Enemy_ClipAttack {
public:
    static constexpr float kMeleeDistance = 1.5f;

    std::string stateAttackMelee = "attack";
    std::string stateAttackFar = "throw";
    std::string eventAttack = "attack";
    std::string soundMelee;
    std::string soundFar;
    std::string ballSource = "BallThrowDamager_enemy";
    ObjectHandle posAttack;
    Handle<EnemyCloseFindTarget> findTarget;

    void Awake() override;

    static void Reflect(Fields<Baver_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttackMelee", &Baver_Attack::stateAttackMelee)
            .Field("stateAttackFar", &Baver_Attack::stateAttackFar)
            .Field("eventAttack", &Baver_Attack::eventAttack)
            .Field("soundMelee", &Baver_Attack::soundMelee)
            .Field("soundFar", &Baver_Attack::soundFar)
            .Field("ballSource", &Baver_Attack::ballSource)
            .Field("posAttack", &Baver_Attack::posAttack);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
