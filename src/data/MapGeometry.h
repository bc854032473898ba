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
//
// Coastlines are the shore lines where roads from the sea reach the land:
// open polylines that the battle turns into one line collider per segment,
// which the enemies that change form on the shore test their steps against.

#include "data/ContentReader.h"
#include "data/EnemyID.h"
#include "data/MovementType.h"
#include "data/WayType.h"
#include "platform/Math.h"
#include "platform/nav/NavMap.h"

#include <string>
#include <utility>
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

// The ground the allies walk on (the navigation's area): inside the outline
// and outside every hole and obstacle (see NavMap.h for the rules). Holes
// are ground nobody walks (water, cliffs); obstacles are things standing on
// the ground (rocks, trunks), which the battle makes objects of, so that a
// rolling snowball breaks on them. Without an outline the whole plane is
// walkable but for the holes and obstacles; a stage with none of the three
// has no area and keeps the open plane.
struct WalkableArea {
    std::vector<Vector2> outline;
    std::vector<std::vector<Vector2>> holes;
    std::vector<std::vector<Vector2>> obstacles;

    bool empty() const { return outline.empty() && holes.empty() && obstacles.empty(); }
    // The area as the navigation reads it, obstacles carved as holes.
    NavMap Map() const;
};

// An enemy that walks no road, put on the field by its stage when the battle
// starts (the hiding caster at its root): not counted among the enemies the
// battle waits for, so that it never holds back a victory.
struct PlacedEnemyDefinition {
    EnemyID enemy = EnemyID::none;
    Vector2 position;
};

struct TowerPointDefinition {
    TowerPointDefinition() = default;
    TowerPointDefinition(std::string name, Vector2 position) : name(std::move(name)), position(position) {}
    TowerPointDefinition(std::string name, Vector2 position, Vector2 soldierFlag)
        : name(std::move(name)), position(position), hasSoldierFlag(true), soldierFlag(soldierFlag) {}

    std::string name;
    Vector2 position;
    // Where the squad of a soldier tower built here first gathers; without
    // one the map's nearest ground road (see MapGeometry::SoldierFlagOf).
    bool hasSoldierFlag = false;
    Vector2 soldierFlag;
};

class MapGeometry {
public:
    static constexpr float kFieldHalfWidth = 12;
    static constexpr float kFieldHalfHeight = 9;
    static constexpr int kMinWaypoints = 3;
    // The radius of a tower point's tap circle (the TowerPoint template's
    // collider): two points closer than twice this share taps.
    static constexpr float kTowerPointTapRadius = 0.6f;

    std::vector<RoadDefinition> roads;
    std::vector<TowerPointDefinition> towerPoints;
    std::vector<Vector2> heroPoints;
    Vector2 heroStartPoint;
    // The camera's bounds as a box: centre and half extents.
    Vector2 boundsCenter;
    Vector2 boundsExtents{kFieldHalfWidth, kFieldHalfHeight};
    WalkableArea walkable;
    // Open polylines of at least 2 points, no segment of zero length.
    std::vector<std::vector<Vector2>> coastlines;
    std::vector<PlacedEnemyDefinition> placedEnemies;

    // Reads the layout, checking every point against the battle field, the
    // waypoint count of every road, the uniqueness of names and the shape of
    // the walkable area's polygons (at least 3 points, not all on a line)
    // and of the coastlines (at least 2 points, no two in a row alike).
    static MapGeometry Read(ContentReader& r);

    // The roads of one family, in order.
    std::vector<const RoadDefinition*> GetRoads(WayType wayType, MovementType type) const;
    // The initial rally point of a tower point's squad: its own soldierFlag,
    // else the nearest point on the centre line of a ground ("road") road,
    // else 1 below the point when the map has no ground road.
    Vector2 SoldierFlagOf(const TowerPointDefinition& point) const;
    // The number of lanes of a road: 1 + 2 x ((countLand - 1) / 2).
    static int LaneCount(const RoadDefinition& road);
    static bool InField(Vector2 p);
    // A point as the content's faults write it: "(x, y)".
    static std::string PointText(Vector2 p);
    // Whether `p` lies inside the camera's bounds (edges included).
    bool InBounds(Vector2 p) const;
    // The point of the road's centre line nearest to `p`; `p` itself when the
    // road has no waypoint.
    static Vector2 NearestOnRoad(const RoadDefinition& road, Vector2 p);
    // Whether the centre line of `road` crosses the polyline `line`.
    static bool Crosses(const RoadDefinition& road, const std::vector<Vector2>& line);
};

} // namespace lw
