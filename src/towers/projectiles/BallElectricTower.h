#pragma once
// The branch-2 electric tower's ball: it homes on one target (its
// TargetMove), hits it and splits into lightning to the others around.
//
// Arming. The pooled ball keeps its last shot's fields: the thrower sets
// layerOpponent, TypeTargets, damager, spread and electricShockData for
// each shot (Throw takes them all at once); lightningSource is the
// template's.
//
// Fire(target)
// - No target (null or destroyed): the ball switches itself off.
// - Homes on the target's Body centre (the target without one).
// Arrival
// - The target takes TakeDamage(the ball, damager).
// - The valid targets within 2 of the ball (FindTargets: layerOpponent,
//   TypeTargets), the target left out, in their order: the first
//   min(spread, their number) each get a pooled lightning of
//   lightningSource from the ball's position, armed with the ball's hit
//   record and electric shock, fired from the ball to that object without
//   a callback, so it switches itself off when its strike ends. The
//   lightnings' stun and taker are not set: they keep their pool's.
// - The ball switches off.
// Frame loop only; a shot allocates nothing once its pools are warm.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/ElectricShockData.h"
#include "towers/projectiles/IElectricBall.h"

#include <string>
#include <vector>

namespace lw {

class BallElectricTower final : public Base_FindTarget, public IElectricBall {
public:
    static constexpr float kRange = 2;

    // Template name of the lightning it splits into.
    std::string lightningSource;
    std::vector<MovementType> TypeTargets;
    int spread = 0;
    Damager damager;
    ElectricShockData electricShockData;
    Handle<TargetMove> targetMove;

    void Fire(GameObject* target);
    void Throw(const ElectricArming& arming, GameObject* target) override;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<BallElectricTower>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("lightningSource", &BallElectricTower::lightningSource)
            .Field("TypeTargets", &BallElectricTower::TypeTargets)
            .Field("spread", &BallElectricTower::spread)
            .Field("targetMove", &BallElectricTower::targetMove);
    }

private:
    void OnArrived();

    ObjectHandle m_target;
};

} // namespace lw
