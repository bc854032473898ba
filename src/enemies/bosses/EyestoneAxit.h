#pragma once
// The Eyestone's acid launcher: on each event of its attack it lobs acid
// balls at up to `max` targets; its death sinks the whole boss to the
// centre of the map.
//
// Contract
// - Action forces stateAttack on track 1 and waits its length.
// - On each event of stateAttack: for the first min(max, count) targets of
//   its finder, a pooled axitBallSource at posAttack takes the finder's
//   opponent layer, a damager of `damage` and timeAxit and flies to the
//   target's position then (AxitBall::Fire).
// - IEDie: the default death of a part, then the body's MoveDown.
// Frame loop only.

#include "enemies/bosses/EyestoneElement.h"

#include <string>
#include <vector>

namespace lw {

class Eyestone;
class EyestoneAxit_FindTarget;

class EyestoneAxit final : public EyestoneElement {
public:
    std::string stateAttack;
    std::string axitBallSource;
    ObjectHandle posAttack;
    float damage = 0;
    float timeAxit = 0;
    int max = 1;
    Handle<EyestoneAxit_FindTarget> findTarget;
    Handle<Eyestone> eyestone;

    Routine Action() override;

    void Awake() override;

    static void Reflect(Fields<EyestoneAxit>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &EyestoneAxit::stateAttack)
            .Field("axitBallSource", &EyestoneAxit::axitBallSource)
            .Field("posAttack", &EyestoneAxit::posAttack)
            .Field("damage", &EyestoneAxit::damage)
            .Field("timeAxit", &EyestoneAxit::timeAxit)
            .Field("max", &EyestoneAxit::max);
    }

protected:
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;
    Routine IEDie() override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
