#pragma once
// The Eyestone's bubble launcher: on each event of its attack it sends out
// a fan of `max` bubbles over the lower half of the map.
//
// Contract
// - Action forces stateAttack on track 1 and waits its length.
// - On each animation event while stateAttack plays: for i in [0, max) a
//   pooled bubbleSource at posAttack gets Range = range, timeStun, a damager
//   of `damage`, layerOpponent = layerTarget and Direction(i, max), and is
//   started; then "eyestone_bubble" plays once.
// - Direction(i, max) = (cos a, sin a, 0), a = ((i + 1) × 180 / max + 180)
//   degrees: 210, 240, ... 360 for max 6; 240, 300, 360 for max 3.
// Frame loop only.

#include "enemies/bosses/EyestoneElement.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>

namespace lw {

class EyestoneBubble final : public EyestoneElement {
public:
    std::string stateAttack;
    std::string bubbleSource;
    ObjectHandle posAttack;
    uint32_t layerTarget = 0;
    float damage = 0;
    float range = 0;
    float timeStun = 0;
    int max = 6;

    static Vector3 Direction(int i, int max);
    Routine Action() override;

    static void Reflect(Fields<EyestoneBubble>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &EyestoneBubble::stateAttack)
            .Field("bubbleSource", &EyestoneBubble::bubbleSource)
            .Field("posAttack", &EyestoneBubble::posAttack)
            .Field("layerTarget", &EyestoneBubble::layerTarget)
            .Field("damage", &EyestoneBubble::damage)
            .Field("range", &EyestoneBubble::range)
            .Field("timeStun", &EyestoneBubble::timeStun)
            .Field("max", &EyestoneBubble::max);
    }

protected:
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;
};

} // namespace lw
