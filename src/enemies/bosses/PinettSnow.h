#pragma once
// Pinett's thrown snowball: it flies to the start of a lane and releases an
// enemy there.
//
// Contract
// - Throw(path, lane): turned about z by a random 0 to 360 degrees, the ball
//   moves straight (its PointerMove) to the lane's first point. On arrival
//   enemyID comes onto that lane at distance 0 through the spawner's shared
//   release ("enemy_spawned" by "snowball"; counted from the landing, not
//   from the throw), a pooled brokenSource shows where the ball is, and the
//   ball switches off (back to its pool). A path without that lane, or a
//   ball without a PointerMove, switches off at once and releases nothing.
// Frame loop only.

#include "battle/map/Path.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class PointerMove;

class PinettSnow final : public Component {
public:
    static constexpr const char* kBy = "snowball";

    std::string brokenSource;
    EnemyID enemyID{};
    Handle<PointerMove> pointerMove;

    void Throw(Handle<Path> path, int lane);
    void Awake() override;

    static void Reflect(Fields<PinettSnow>& f) { f.Field("brokenSource", &PinettSnow::brokenSource); }

private:
    void Land();
    Handle<Path> m_path;
    int m_lane = 0;
};

} // namespace lw
