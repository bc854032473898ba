#pragma once
// A walkable area in world units, and shortest paths across it.
//
// The area is made of outlines (walkable polygons) and holes (obstacles),
// each a closed list of at least three points in either winding. A point is
// walkable when it lies inside or on some outline and not strictly inside
// any hole; with no outline at all the whole plane is walkable but for the
// holes. Outlines may overlap one another and holes may cross outlines.
//
// The edge of the area is the line between walkable and unwalkable ground.
// NearestEdgePoint gives the point of that edge nearest to any point, inside
// the area or out.
//
// FindPath gives the corners of the shortest walkable path: the start point
// first, the destination last. Paths bend only at the area's inward corners,
// a hair off the corner (kCornerClearance) so that they never touch a hole.
// The search runs on a visibility graph of those corners, built on the
// first query after a change and kept until the next one.
//
// Queries keep scratch buffers: main thread only.

#include "platform/Math.h"

#include <cstddef>
#include <vector>

namespace lw {

class NavMap {
public:
    static constexpr float kCornerClearance = 0.01f;

    void Clear();
    void AddOutline(std::vector<Vector2> points);
    void AddHole(std::vector<Vector2> points);
    // Polygons with fewer than three points are left out.
    size_t polygonCount() const { return m_polygons.size(); }

    bool IsWalkable(Vector2 p) const;
    // `p` itself when there is no edge (an open plane).
    Vector2 NearestEdgePoint(Vector2 p) const;
    // `p` when walkable, else its nearest edge point.
    Vector2 NearestWalkablePoint(Vector2 p) const;
    // False (and `corners` empty) when `to` is not walkable or cannot be
    // reached from `from`. A start off the area first goes straight to its
    // nearest walkable point, which is then the second corner.
    bool FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) const;
    // True when the straight segment a→b stays on walkable ground.
    bool IsClear(Vector2 a, Vector2 b) const;

    // How many times the graph was built (the cache is tested by it).
    int buildCount() const { return m_buildCount; }

    static float PathLength(const std::vector<Vector2>& corners);

private:
    struct Polygon {
        std::vector<Vector2> points;
        Rect bounds;
        bool hole = false;
    };
    struct Segment {
        Vector2 a, b;
        Rect bounds;
    };
    struct Link {
        int to;
        float cost;
    };

    void Add(std::vector<Vector2> points, bool hole);
    void EnsureBuilt() const;
    void BuildEdges() const;
    void BuildNodes() const;
    void BuildLinks() const;
    bool SegmentClear(Vector2 a, Vector2 b, std::vector<float>& cuts) const;

    std::vector<Polygon> m_polygons;
    int m_outlineCount = 0;

    mutable bool m_built = false;
    mutable int m_buildCount = 0;
    mutable std::vector<Segment> m_edges;
    mutable std::vector<Vector2> m_nodes;
    mutable std::vector<std::vector<Link>> m_links;
    // Query scratch.
    mutable std::vector<float> m_cuts;
    mutable std::vector<float> m_dist;
    mutable std::vector<int> m_prev;
    mutable std::vector<char> m_done;
    mutable std::vector<char> m_seesGoal;
};

} // namespace lw
