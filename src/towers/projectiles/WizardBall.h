#pragma once
// The wizard tower's magic ball: it homes on one target (its TargetMove),
// hits it and sets everything around the landing point burning.
//
// Arming. The pooled ball keeps its last shot's fields: the shooter sets
// damager, damageBurn, timeBurn, layerOpponent, TypeTargets and
// lavaAbilityData for each shot (explosive and lavaSource are the
// template's).
//
// Fire(target)
// - No target (null or destroyed): the ball switches itself off.
// - Homes on the target's Body centre (the target without one), plays
//   "wizard_ball" and gives itself 3 s of game time: a ball that has not
//   arrived by then bursts (DestroyBall) without damage.
// Arrival
// - The target takes TakeDamage(the ball, damager).
// - Every valid target within 1 of the ball (FindTargets: layerOpponent,
//   TypeTargets) with IBurn is burned: Burn("wizardBall", damageBurn,
//   timeBurn); the target among them when it survived the hit and lies
//   within 1, nothing farther.
// - With lava enabled and the landing point on the walkable area, a pooled
//   Lava of lavaSource is left there, hurting for the lava's damage what
//   enters it on the ball's opponent layers, off after the lava's time;
//   nothing off the walkable area.
// - DestroyBall: the time-out cancelled, the flight stopped, a pooled
//   explosive at the ball's position, the ball off.
// Frame loop only; a shot allocates nothing once its pools are warm.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/LavaAbilityData.h"

#include <string>
#include <vector>

namespace lw {

class WizardBall final : public Base_FindTarget {
public:
    static constexpr float kRange = 1;
    static constexpr float kTimeOut = 3;
    static constexpr const char* kBurnId = "wizardBall";

    // Template names of the burst and of the lava pool.
    std::string explosive;
    std::string lavaSource;
    Damager damager;
    float damageBurn = 0;
    float timeBurn = 0;
    std::vector<MovementType> TypeTargets;
    LavaAbilityData lavaAbilityData;
    Handle<TargetMove> targetMove;

    void Fire(GameObject* target);
    void DestroyBall();

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<WizardBall>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosive", &WizardBall::explosive)
            .Field("lavaSource", &WizardBall::lavaSource)
            .Field("TypeTargets", &WizardBall::TypeTargets)
            .Field("targetMove", &WizardBall::targetMove);
    }

private:
    void OnArrived();
    void LeaveLava();

    ObjectHandle m_target;
    uint32_t m_timeOut = 0;
};

} // namespace lw
