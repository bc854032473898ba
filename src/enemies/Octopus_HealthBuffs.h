#pragma once
// The octopus's heal: every timeAction (7) seconds of game time, once it is
// alive, it plays stateAction once on track 2 and waits for its length. Any
// event of that animation heals the units found within 5 (TypeTargets) and
// the octopus itself by 30% of each one's maximum hp, and plays
// "enemy_healthy_buffs". Its motor stands while it heals (Octopus_Motor);
// its attack goes on.

#include "enemies/EnemyTimedAction.h"

namespace lw {

class Octopus_HealthBuffs final : public EnemyTimedAction {
public:
    static constexpr float kRange = 5;
    static constexpr float kHeal = 0.3f;

    std::string stateAction;
    float timeAction = 7;

    Octopus_HealthBuffs() : EnemyTimedAction(kRange, 2) {}

    static void Reflect(Fields<Octopus_HealthBuffs>& f) {
        ReflectBase(f);
        f.Field("stateAction", &Octopus_HealthBuffs::stateAction);
    }

protected:
    const std::string& actionState() const override { return stateAction; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;
};

} // namespace lw
