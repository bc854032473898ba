#pragma once
// The Eyestone's laser battery: on each event of its attack it fires laser
// bolts at up to `max` targets.
//
// Contract
// - Action forces stateAttack on track 1 and waits its length.
// - On each event of stateAttack: for the first min(max, count) targets of
//   its finder, a pooled laserSource at posAttack takes a damager of
//   `damage` and the finder's opponent layer and flies to the target's
//   position then (LaserShoot::Fire); then "eyestone_laser".
// Frame loop only.

#include "enemies/bosses/EyestoneElement.h"

#include <string>
#include <vector>

namespace lw {

class EyestoneLaser_FindTarget;

class EyestoneLaser final : public EyestoneElement {
public:
    std::string stateAttack;
    std::string laserSource;
    ObjectHandle posAttack;
    float damage = 0;
    int max = 1;
    Handle<EyestoneLaser_FindTarget> findTarget;

    Routine Action() override;

    void Awake() override;

    static void Reflect(Fields<EyestoneLaser>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &EyestoneLaser::stateAttack)
            .Field("laserSource", &EyestoneLaser::laserSource)
            .Field("posAttack", &EyestoneLaser::posAttack)
            .Field("damage", &EyestoneLaser::damage)
            .Field("max", &EyestoneLaser::max);
    }

protected:
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
