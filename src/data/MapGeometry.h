#pragma once
// The layout of a stage map: its roads, tower points, hero points and the
// camera's bounds, in world units on the battle field (|x| <= 12, |y| <= 9;
// the depth of every point equals its y). The battle builds its map paths
// and tower points from it.
//
// A road is a line of waypoints that the battle widens into parallel lanes:
// countLand asks for a number of lanes (an even number gives one fewer, so
// a road always has an odd number), the outermost lying `radius` from the
// centre line. A road needs at least 3 waypoints: with fewer its lanes are
// empty. Roads of one way type and movement type are numbered in the order
// they are listed, which is the road index of the wave tables.

#include "data/ContentReader.h"
#include "data/MovementType.h"
#include "data/WayType.h"
#include "platform/Math.h"

#include <string>
#include <vector>

namespace lw {

struct RoadDefinition {
    std::string name;
    MovementType type = MovementType::road;
    WayType wayType = WayType::normal;
    float radius = 1;
    int countLand = 3;
    std::vector<Vector2> points;
};

struct TowerPointDefinition {
    std::string name;
    Vector2 position;
};

class MapGeometry {
public:
    static constexpr float kFieldHalfWidth = 12;
    static constexpr float kFieldHalfHeight = 9;
    static constexpr int kMinWaypoints = 3;

    std::vector<RoadDefinition> roads;
    std::vector<TowerPointDefinition> towerPoints;
    std::vector<Vector2> heroPoints;
    Vector2 heroStartPoint;
    // The camera's bounds as a box: centre and half extents.
    Vector2 boundsCenter;
    Vector2 boundsExtents{kFieldHalfWidth, kFieldHalfHeight};

    // Reads the layout, checking every point against the battle field, the
    // waypoint count of every road and the uniqueness of names.
    static MapGeometry Read(ContentReader& r);

    // The roads of one family, in order.
    std::vector<const RoadDefinition*> GetRoads(WayType wayType, MovementType type) const;
    // The number of lanes of a road: 1 + 2 x ((countLand - 1) / 2).
    static int LaneCount(const RoadDefinition& road);
    static bool InField(Vector2 p);
};

} // namespace lw
