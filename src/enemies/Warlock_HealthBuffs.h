#pragma once
// The warlock's heal: every timeAction (10) seconds of game time it plays
// stateAction four times in a row on track 2 (each once it is alive, each
// waited for its length). An event named eventAction heals the units found
// within 5 (TypeTargets) and the warlock itself by 15% of each one's
// maximum hp. It stands and holds its attack while it heals
// (Warlock_Motor, Warlock_Attack).

#include "enemies/EnemyTimedAction.h"

namespace lw {

class Warlock_HealthBuffs final : public EnemyTimedAction {
public:
    static constexpr float kRange = 5;
    static constexpr float kHeal = 0.15f;
    static constexpr int kHealsInARow = 4;

    std::string stateAction;
    std::string eventAction;
    float timeAction = 10;

    Warlock_HealthBuffs() : EnemyTimedAction(kRange, 2) {}

    static void Reflect(Fields<Warlock_HealthBuffs>& f) {
        ReflectBase(f);
        f.Field("stateAction", &Warlock_HealthBuffs::stateAction)
            .Field("eventAction", &Warlock_HealthBuffs::eventAction);
    }

protected:
    const std::string& actionState() const override { return stateAction; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;
};

} // namespace lw
