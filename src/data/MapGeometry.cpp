/*
 * Turns a stage's layout from content into a MapGeometry and answers questions about the result.
 * Read works through the members in a fixed order and hands lists of points to the helpers above
 * it; problems go to the ContentReader and reading carries on, so one pass can gather several
 * faults. A returned geometry may therefore hold flawed or missing parts, and only the reader's
 * faults tell. The road queries work on centre lines, not on the widened lanes.
 */
#include "data/MapGeometry.h"

#include "data/NumberText.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Only reports: the callers keep the point whatever the outcome, so a stored point is no proof
// that it lies in the field.
void CheckInField(ContentReader& r, std::string_view name, Vector2 p) {
    if (!MapGeometry::InField(p))
        r.Fault(name, "point " + MapGeometry::PointText(p) + " lies outside the battle field (|x| <= 12, |y| <= 9)");
}

// Reads the list [[x, y], ...] at `name` into `out`.
void ReadPointList(ContentReader& r, const Json& list, const std::string& name, std::vector<Vector2>& out) {
    out.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        std::string at = name + "[" + std::to_string(i) + "]";
        // A malformed entry is skipped, so the points after it move down one place in `out`, while
        // `at` goes on counting by the place in the content.
        if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_number()) {
            r.Fault(at, "must be a pair of numbers [x, y]");
            continue;
        }
        Vector2 p{float(e[0].get<double>()), float(e[1].get<double>())};
        CheckInField(r, at, p);
        out.push_back(p);
    }
}

// Reads [[x, y], ...] into `out`.
void ReadPoints(ContentReader& r, std::string_view name, std::vector<Vector2>& out) {
    // Without a list `out` stays as it was; with one, even an empty one, its former points are
    // dropped.
    if (const Json* list = r.Array(name))
        ReadPointList(r, *list, std::string(name), out);
}

// Twice the signed area of a closed polygon.
float TwiceArea(const std::vector<Vector2>& polygon) {
    // Shoelace sum, positive for counter-clockwise points and negative for clockwise ones. The
    // square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area of 1. The modulo
    // joins the last point back to the first; an empty polygon never reaches it.
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

void CheckPolygon(ContentReader& r, const std::string& at, const std::vector<Vector2>& polygon) {
    // The count is tested first because one or two points also sum to zero and would get the wrong
    // message. The absolute value accepts either winding.
    if (polygon.size() < 3)
        r.Fault(at, "a polygon needs at least 3 points, not " + std::to_string(polygon.size()));
    else if (std::fabs(TwiceArea(polygon)) < 1e-4f)
        r.Fault(at, "the polygon encloses no ground (its points lie on one line)");
}

// Reads [[[x, y], ...], ...] (a list of polygons) into `out`.
void ReadPolygons(ContentReader& r, std::string_view name, std::vector<std::vector<Vector2>>& out) {
    const Json* list = r.Array(name);
    if (!list)
        return;
    out.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
        const Json& e = (*list)[i];
        if (!e.is_array()) {
            r.Fault(at, "must be a list of points [[x, y], ...]");
            continue;
        }
        std::vector<Vector2> polygon;
        ReadPointList(r, e, at, polygon);
        // A polygon that fails here is still stored; only an entry that is no list is left out.
        CheckPolygon(r, at, polygon);
        out.push_back(std::move(polygon));
    }
}

// Reads [[[x, y], ...], ...] (a list of open lines) into `out`.
void ReadCoastlines(ContentReader& r, std::vector<std::vector<Vector2>>& out) {
    const Json* list = r.Array("coastlines");
    if (!list)
        return;
    out.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "coastlines[" + std::to_string(i) + "]";
        const Json& e = (*list)[i];
        if (!e.is_array()) {
            r.Fault(at, "must be a list of points [[x, y], ...]");
            continue;
        }
        std::vector<Vector2> line;
        ReadPointList(r, e, at, line);
        // Unlike a polygon, a line that is too short is dropped, since one point makes no segment.
        // The count is taken after malformed points have been skipped.
        if (line.size() < 2) {
            r.Fault(at, "a coastline needs at least 2 points, not " + std::to_string(line.size()));
            continue;
        }
        // Compares each point with the one before it. Points closer than 0.001 are reported, but
        // the line is still stored.
        for (size_t k = 1; k < line.size(); ++k)
            if (Vector2::Distance(line[k - 1], line[k]) < 1e-3f)
                r.Fault(at + "[" + std::to_string(k) + "]",
                        "repeats the point before it; a coastline's segments need a length");
        out.push_back(std::move(line));
    }
}

// Whether the segments ab and cd cross or touch.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Cross product: above 0 when q lies left of the line from o to p, below 0 when right of it, 0
    // when on it.
    auto side = [](Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    // Each segment must have its ends on opposite sides of the other's line, and a 0 counts as
    // either side, so touching is enough. For (0,0)-(2,0) and (1,-1)-(1,1) the sides are 2, -2 and
    // -2, 2: they cross.
    return ((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0));
}

WalkableArea ReadWalkable(ContentReader& r) {
    WalkableArea area;
    if (!r.IsObject())
        return area;
    ReadPoints(r, "outline", area.outline);
    // Checked only when given, since having no outline is allowed and its empty list would fail
    // the test for 3 points.
    if (r.Has("outline"))
        CheckPolygon(r, "outline", area.outline);
    ReadPolygons(r, "holes", area.holes);
    ReadPolygons(r, "obstacles", area.obstacles);
    r.ReportUnknownMembers();
    return area;
}

} // namespace

std::string MapGeometry::PointText(Vector2 p) {
    return "(" + NumberText(p.x) + ", " + NumberText(p.y) + ")";
}

bool MapGeometry::InField(Vector2 p) {
    // Edges count as inside: (12, -9) passes and (12.1, 0) does not. NaN and infinity fail.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kFieldHalfWidth &&
           std::fabs(p.y) <= kFieldHalfHeight;
}

int MapGeometry::LaneCount(const RoadDefinition& road) {
    // The integer division drops the odd half, which keeps a centre lane: 3 gives 1 + 2 x 1 = 3, 4
    // also gives 3, and 5 gives 5.
    return 1 + 2 * ((road.countLand - 1) / 2);
}

std::vector<const RoadDefinition*> MapGeometry::GetRoads(WayType wayType, MovementType type) const {
    // The pointers lead into `roads`, so they hold only while this geometry lives and that list is
    // not changed. An entry's position here is its road index.
    std::vector<const RoadDefinition*> out;
    for (const RoadDefinition& road : roads)
        if (road.wayType == wayType && road.type == type)
            out.push_back(&road);
    return out;
}

bool MapGeometry::InBounds(Vector2 p) const {
    return std::fabs(p.x - boundsCenter.x) <= boundsExtents.x && std::fabs(p.y - boundsCenter.y) <= boundsExtents.y;
}

Vector2 MapGeometry::NearestOnRoad(const RoadDefinition& road, Vector2 p) {
    // A single waypoint makes no segment, so the loop below would never run and `p` itself would
    // be returned.
    if (road.points.size() == 1)
        return road.points.front();
    Vector2 best = p;
    // A negative distance means that no segment has been measured yet.
    float bestDistance = -1;
    for (size_t i = 0; i + 1 < road.points.size(); ++i) {
        Vector2 a = road.points[i];
        Vector2 ab = road.points[i + 1] - a;
        float length2 = Vector2::Dot(ab, ab);
        // The projection of `p` on the segment, clamped to its ends. From (0,0) to (4,0), the
        // point (1,2) gives 4 / 16 = 0.25 and so (1,0); (6,2) gives 1.5, clamped to 1, and so
        // (4,0). Repeated waypoints have length 0 and take t = 0 to avoid the division.
        float t = length2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        Vector2 q = a + ab * t;
        float d = Vector2::Distance(q, p);
        if (bestDistance < 0 || d < bestDistance) {
            best = q;
            bestDistance = d;
        }
    }
    return best;
}

bool MapGeometry::Crosses(const RoadDefinition& road, const std::vector<Vector2>& line) {
    // Tries each road segment against each line segment and stops at the first hit. Writing i + 1
    // < size keeps an empty list from wrapping round the unsigned size.
    for (size_t i = 0; i + 1 < road.points.size(); ++i)
        for (size_t k = 0; k + 1 < line.size(); ++k)
            if (SegmentsCross(road.points[i], road.points[i + 1], line[k], line[k + 1]))
                return true;
    return false;
}

NavMap WalkableArea::Map() const {
    NavMap map;
    // An empty outline is not handed over, which leaves the plane open.
    if (!outline.empty())
        map.AddOutline(outline);
    for (const std::vector<Vector2>& hole : holes)
        map.AddHole(hole);
    for (const std::vector<Vector2>& obstacle : obstacles)
        map.AddHole(obstacle);
    return map;
}

Vector2 MapGeometry::SoldierFlagOf(const TowerPointDefinition& point) const {
    if (point.hasSoldierFlag)
        return point.soldierFlag;
    // A separate flag is needed because `best` starts as the fallback, which has no road distance
    // to compare. For a point at (3,2) that fallback is (3,1).
    bool found = false;
    Vector2 best = point.position + Vector2{0, -1};
    float bestDistance = 0;
    for (const RoadDefinition& road : roads) {
        // Roads without waypoints must be skipped: NearestOnRoad would return the tower's own
        // position at distance 0, which would win over every real road.
        if (road.type != MovementType::road || road.points.size() < 2)
            continue;
        Vector2 p = NearestOnRoad(road, point.position);
        float d = Vector2::Distance(p, point.position);
        if (!found || d < bestDistance) {
            found = true;
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

MapGeometry MapGeometry::Read(ContentReader& r) {
    MapGeometry g;
    if (!r.IsObject())
        return g;
    if (const Json* list = r.Array("roads")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "roads", i);
            if (!e.IsObject())
                continue;
            RoadDefinition road;
            e.ReadName("name", road.name);
            e.ReadEnum("type", road.type);
            e.ReadEnum("wayType", road.wayType);
            e.Read("radius", road.radius, 0, 4);
            e.Read("countLand", road.countLand, 1, 9);
            ReadPoints(e, "points", road.points);
            // A road that is too short is reported but kept, so the indexes of the roads after it
            // do not shift.
            if (road.points.size() < size_t(kMinWaypoints))
                e.Fault("points", "a road needs at least " + std::to_string(kMinWaypoints) + " waypoints, not " +
                                      std::to_string(road.points.size()));
            e.ReportUnknownMembers();
            g.roads.push_back(std::move(road));
        }
    }
    // Tests the result, not the list, so it also catches a list whose entries were all skipped.
    if (g.roads.empty())
        r.Fault("roads", "a map needs at least one road");

    if (const Json* list = r.Array("towerPoints")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "towerPoints", i);
            if (!e.IsObject())
                continue;
            TowerPointDefinition point;
            if (e.Require("name"))
                e.ReadObjectName("name", point.name);
            e.Require("position");
            e.Read("position", point.position);
            CheckInField(e, "position", point.position);
            // The flag is set only when the read succeeds; otherwise SoldierFlagOf picks the rally
            // point from the roads.
            if (e.Has("soldierFlag") && e.Read("soldierFlag", point.soldierFlag)) {
                point.hasSoldierFlag = true;
                CheckInField(e, "soldierFlag", point.soldierFlag);
            }
            e.ReportUnknownMembers();
            // Runs before the point is added, so it cannot match itself, and the fault falls on
            // the later of two namesakes. Empty names are exempt.
            for (const TowerPointDefinition& other : g.towerPoints)
                if (!point.name.empty() && other.name == point.name)
                    e.Fault("name", "tower point '" + point.name + "' is named twice");
            g.towerPoints.push_back(std::move(point));
        }
    }
    if (g.towerPoints.empty())
        r.Fault("towerPoints", "a map needs at least one tower point");

    ReadPoints(r, "heroPoints", g.heroPoints);
    if (g.heroPoints.empty())
        r.Fault("heroPoints", "a map needs at least one hero point");
    r.Require("heroStartPoint");
    r.Read("heroStartPoint", g.heroStartPoint);
    CheckInField(r, "heroStartPoint", g.heroStartPoint);

    if (const Json* walkable = r.Object("walkable")) {
        ContentReader w = r.Nested(*walkable, "walkable");
        g.walkable = ReadWalkable(w);
    }
    ReadCoastlines(r, g.coastlines);
    // Placed enemies are optional, so no test for an empty list follows, unlike for roads, tower
    // points and hero points.
    if (const Json* list = r.Array("placedEnemies")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "placedEnemies", i);
            if (!e.IsObject())
                continue;
            PlacedEnemyDefinition placed;
            e.Require("enemy");
            e.ReadEnum("enemy", placed.enemy);
            e.Require("position");
            e.Read("position", placed.position);
            CheckInField(e, "position", placed.position);
            e.ReportUnknownMembers();
            g.placedEnemies.push_back(placed);
        }
    }

    if (const Json* bounds = r.Object("cameraBounds")) {
        ContentReader b = r.Nested(*bounds, "cameraBounds");
        b.Read("center", g.boundsCenter);
        b.Read("extents", g.boundsExtents);
        if (g.boundsExtents.x <= 0 || g.boundsExtents.y <= 0)
            b.Fault("extents", "must be above 0 in x and y");
        // Two opposite corners are enough, as both the box and the field are upright rectangles.
        // Centre (3,0) with extents (10,9) reaches x = 13 and is reported.
        if (!InField(g.boundsCenter + g.boundsExtents) || !InField(g.boundsCenter - g.boundsExtents))
            b.Fault("", "the camera's bounds reach outside the battle field");
        b.ReportUnknownMembers();
    } else {
        // The bounds are mandatory, unlike the walkable area. On this path the geometry keeps its
        // default extents of 12 by 9.
        r.Require("cameraBounds");
    }
    r.ReportUnknownMembers();
    return g;
}

} // namespace lw
