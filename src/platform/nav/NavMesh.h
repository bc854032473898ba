#pragma once
// Queries on the walkable area in use: the current NavMeshArea's map, or,
// with no area enabled, an open plane with only the obstacles carved out.
// Points are world x and y (z plays no part). Main thread only.

#include "platform/Math.h"
#include "platform/nav/NavMap.h"

#include <vector>

namespace lw {

class NavMesh {
public:
    static const NavMap& Map();

    static bool IsWalkable(Vector2 p) { return Map().IsWalkable(p); }
    // The nearest point of the area's edge, even for a point inside it.
    static Vector2 NearestEdgePoint(Vector2 p) { return Map().NearestEdgePoint(p); }
    static Vector2 NearestWalkablePoint(Vector2 p) { return Map().NearestWalkablePoint(p); }
    // The path's corners from `from` to `to` (see NavMap::FindPath); false
    // when there is none.
    static bool CalculatePath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
        return Map().FindPath(from, to, corners);
    }
};

} // namespace lw
