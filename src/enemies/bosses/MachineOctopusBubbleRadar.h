#pragma once
// A boss's bubble: it drifts until it finds a target within Range, chases
// it and bursts on it (a stun, a tower point shut, a hit).
//
// Contract
// - The firing part places the pooled bubble and sets Range, timeStun,
//   damager, direction and layerOpponent, then calls Action: "bubble"
//   plays, rangeObj is scaled to Range and the search starts.
// - Search, endless: while the bubble has no target, every valid target
//   within Range of the bubble (every movement kind) except tower points
//   without towers or already deactivated; one at a uniform index becomes
//   the target (none for an empty list); then 0.5 s and again.
// - Each frame without a target: off screen (|x| > 15 or |y| > 12) the
//   bubble switches off without a burst; else it drifts by direction ×
//   speed × frame time (z = y). With a target out of reach (the finder's
//   reach test) the target is dropped; else it moves straight toward the
//   target at speed × 4 while farther than 0.2, and bursts within 0.2.
// - Burst (Explosive): the target stunned for timeStun, a tower point
//   deactivated for timeStun with "TowerDeactivate_Bubble", the target hit
//   with damager; the bubble switches off and a pooled explosiveSource
//   shows at its position with z − 0.1.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class MachineOctopusBubbleRadar final : public Base_FindTarget {
public:
    static constexpr float kOffX = 15;
    static constexpr float kOffY = 12;
    static constexpr float kBurstDistance = 0.2f;
    static constexpr float kChaseFactor = 4;
    static constexpr float kSearchEvery = 0.5f;
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Bubble";

    ObjectHandle rangeObj;
    std::string explosiveSource;
    float speed = 1;
    float Range = 0;
    float timeStun = 0;
    Vector3 direction{};
    Damager damager;
    ObjectHandle target;

    void Action();
    void Explosive();
    // A target the bubble may pick: not a tower point without towers or
    // already deactivated.
    static bool Huntable(GameObject* candidate);

    float range() const override { return Range; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(Fields<MachineOctopusBubbleRadar>& f) {
        f.Field("rangeObj", &MachineOctopusBubbleRadar::rangeObj)
            .Field("explosiveSource", &MachineOctopusBubbleRadar::explosiveSource)
            .Field("speed", &MachineOctopusBubbleRadar::speed);
    }

private:
    Routine IESearch();
    std::vector<GameObject*> m_found;
    bool m_fired = false;
};

} // namespace lw
