#pragma once
// The king crab's summons. From its spawn (Init), forever: a wait of 10 to
// 20 s of game time (uniform, game random), then once it is alive stateSpawn
// plays once on track 1 and the next wait starts at once. The crab stands
// while stateSpawn plays (KingCrab_Motor).
//
// Each event of stateSpawn releases one enemy of dataSummon through the
// battle's shared step (counted from then on, logged by "summon"): at the
// crab's position moved by up to 0.5 in x and y (game random), or, when that
// point is off the walkable area, at the area's nearest edge point, with the
// depth following y; on lane 0, 1 or 2 of the crab's own road (clamped to
// the road's lanes), 2 further along than the crab. Without a definition or
// a road there is nothing to release.

#include "enemies/EnemyTimedAction.h"
#include "enemies/Enemy_Data.h"

namespace lw {

class KingCrab_SummonAction final : public EnemyTimedAction {
public:
    static constexpr float kWaitMin = 10;
    static constexpr float kWaitMax = 20;
    static constexpr float kScatter = 0.5f;
    static constexpr float kAhead = 2;
    static constexpr int kLanes = 3;

    std::string stateSpawn;
    const EnemyDatabase* dataSummon = nullptr;

    KingCrab_SummonAction() : EnemyTimedAction(0, 1) {}

    // Releases one summoned enemy now; null when none could come.
    GameObject* Summon();

    static void Reflect(Fields<KingCrab_SummonAction>& f) {
        f.Field("stateSpawn", &KingCrab_SummonAction::stateSpawn)
            .Field("dataSummon", &KingCrab_SummonAction::dataSummon);
    }

protected:
    const std::string& actionState() const override { return stateSpawn; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent&) override { Summon(); }
};

} // namespace lw
