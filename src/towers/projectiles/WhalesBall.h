#pragma once
// The set piece's whale ball: it runs to a point, breaks there and lets ten
// enemies out onto a road.
//
// Fire(point, enemies, road)
// - Keeps the kinds and the road (one of the map's roads; anything else is
//   logged and releases nothing), loops stateRun and runs to the point (its
//   PointerMove); there it plays stateBroken once.
// - The ten enemies come out once per shot: at the first event of
//   stateBroken, or when stateBroken completes without one (a ball without
//   an animation releases on arrival and switches off at once). Each is a
//   uniform draw among the kinds, placed at the ball + (0.5 rx, 0.5 ry,
//   0.5 ry) (rx, ry uniform in [-1, 1]) before its spawn protocol runs, on a
//   lane drawn among 0, 1 and 2 and clamped to the road's lanes, from the
//   lane's start, through the wave spawner's ReleaseEnemy ("whale"), which
//   counts, logs and spawns it. An empty list of kinds releases nothing and
//   changes no count.
// - When stateBroken completes the ball switches off.
// Draws come from the game's random source: kind, then rx, ry, then lane.
// Frame loop only; a shot allocates nothing once its lists have grown.

#include "battle/map/Map.h"
#include "data/EnemyID.h"
#include "data/MovementType.h"
#include "data/WayType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"

#include <string>
#include <vector>

namespace lw {

class WhalesBall final : public Component {
public:
    static constexpr int kReleased = 10;
    static constexpr int kLanesDrawn = 3;
    static constexpr float kScatter = 0.5f;

    std::string stateRun = "run";
    std::string stateBroken = "broken";
    Handle<BaseAnimate> animate;
    Handle<PointerMove> pointerMove;
    // The kinds it lets out, kept from the last Fire.
    std::vector<EnemyID> databases;

    void Fire(Vector3 point, const std::vector<EnemyID>& enemies, const Road& road);
    // Lets the ten enemies out (once per shot).
    void Spawn();

    // The enemies let out since the last Fire.
    int released() const { return m_released; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<WhalesBall>& f) {
        f.Field("stateRun", &WhalesBall::stateRun)
            .Field("stateBroken", &WhalesBall::stateBroken)
            .Field("animate", &WhalesBall::animate)
            .Field("pointerMove", &WhalesBall::pointerMove);
    }

private:
    // The road as the map files it, so that no pointer into the map is kept.
    struct RoadRef {
        WayType wayType{};
        MovementType type{};
        int index = -1;
    };
    const Road* road() const;
    void OnArrived();
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    void OnComplete(TrackEntry& entry);
    bool IsBroken(const TrackEntry& entry) const;

    RoadRef m_road;
    int m_released = 0;
    bool m_spawned = false;
    bool m_breaking = false;
    bool m_subscribed = false;
};

} // namespace lw
