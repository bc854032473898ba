#pragma once
// One road of a map: the path object's children are its waypoints, in child
// order, and the road is widened into an odd number of parallel lanes.
//
// Lanes (GetRoad): lane 0 is the centre line; with h = (countLand - 1) / 2
// (integer division), for k = 1 .. h two lanes at the offset radius x k /
// (h + 1), first on the left-hand side of the road (signal +1), then on the
// right-hand side (-1). So a road has 1 + 2h lanes: countLand 3 gives
// offsets 0, +radius/2, -radius/2; countLand 2 gives the centre lane only.
// The wave spawner relies on this order.
//
// One lane (CreatePoint): fewer than 3 waypoints give an empty lane. Each
// waypoint moves sideways along the mean direction of its two segments (x
// and y only; the zero vector when that has no length), its depth z moving
// with y; a point within 0.2 (3D) of the lane's last appended point is
// dropped, so lanes of one road may differ in point count.

#include "data/MovementType.h"
#include "data/WayType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

using Lane = std::vector<Vector3>;

class Path : public Component {
public:
    MovementType type = MovementType::road;
    WayType wayType = WayType::normal;
    // Not read by the game.
    float pointDistance = 1;
    // Distance of the outermost lanes from the centre line.
    float radius = 1;
    // The lanes, built on first use and kept.
    std::vector<Lane> listPoint;
    // The number of lanes asked for.
    int countLand = 3;

    // The lanes, built by GetRoad on the first call from the waypoints as
    // they are then, and returned from listPoint afterwards.
    const std::vector<Lane>& GetPath();
    // The lanes as a new list.
    std::vector<Lane> GetRoad() const;
    int noise() const { return (countLand - 1) / 2 + 1; }
    int countRandomRoad() const { return countLand; }

    // One lane of the waypoints `listFlag` at `radius` on the side `signal` (+1 left, -1 right, 0 centre).
    static Lane CreatePoint(const std::vector<Vector3>& listFlag, float radius, float signal);

    static void Reflect(Fields<Path>& f) {
        f.Field("type", &Path::type)
            .Field("wayType", &Path::wayType)
            .Field("pointDistance", &Path::pointDistance)
            .Field("radius", &Path::radius)
            .Field("countLand", &Path::countLand);
    }

private:
    bool m_built = false;
};

} // namespace lw
