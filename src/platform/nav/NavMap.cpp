/*
 * Answers walkability, line of sight and shortest path questions over an area made of outline
 * polygons minus hole polygons. Adding or clearing polygons only marks the derived data stale; the
 * next query that needs it rebuilds the boundary edges, then the corner nodes, then the links
 * between nodes that see each other. FindPath tries a straight line first and otherwise searches
 * those links. IsWalkable reads the polygons alone, which is why the build steps can call it. The
 * const queries write shared caches and scratch buffers, so two threads must not query one map at
 * the same time.
 */
#include "platform/nav/NavMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lw {
namespace {

// A point this close to a polygon's edge counts as on it: the area is closed,
// so edge points (NearestEdgePoint's answers) are walkable.
constexpr float kOnEdge = 1e-4f;
// How far beside an edge the two sides are sampled.
constexpr float kProbe = 1e-3f;
// Edge endpoints closer than this are one corner.
constexpr float kSamePoint = 1e-5f;

// Reads p[0] unconditionally, so `n` must be at least 1.
Rect BoundsOf(const Vector2* p, size_t n) {
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        y0 = std::min(y0, p[i].y);
        x1 = std::max(x1, p[i].x);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A horizontal or vertical edge has a box without height or width; growing it gives the overlap
// tests an area to work with.
Rect Grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Casts a ray towards +x and flips at each edge crossed. In a square from (0,0) to (4,4), point
// (1,2) has only the side x = 4 to its right: one flip, inside. The y test takes one end as open,
// so a vertex at the ray's height is not counted twice, and it rules out horizontal edges, so the
// division never meets zero. Points exactly on an edge may fall either way; callers settle those
// with EdgeDistance.
bool Inside(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Both ends are the same point, and dividing by the squared length would fail.
    if (len2 <= 0)
        return a;
    float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Compares squared distances and takes one root at the end.
float EdgeDistance(const std::vector<Vector2>& poly, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        best = std::min(best, (ClosestOnSegment(poly[j], poly[i], p) - p).SqrMagnitude());
    return std::sqrt(best);
}

// Where segment a→b meets segment c→d, as fractions of a→b: one for a
// crossing or touch, the overlap's ends for collinear segments.
void Meet(Vector2 a, Vector2 b, Vector2 c, Vector2 d, std::vector<float>& out) {
    // Solves a + t*r = c + u*s with cross products. For (0,0)→(4,0) and (1,-1)→(1,1), t is 2/8 =
    // 0.25 and u is 4/8 = 0.5: they meet a quarter of the way along a→b.
    Vector2 r = b - a, s = d - c, ac = c - a;
    float denom = Vector2::Cross(r, s);
    // The cross product grows with both lengths; measuring it against their product makes the
    // parallel test depend on the angle alone.
    float scale = r.Magnitude() * s.Magnitude();
    if (scale <= 0)
        return;
    constexpr float kSlack = 1e-6f;
    if (std::fabs(denom) > 1e-7f * scale) {
        float t = Vector2::Cross(ac, s) / denom;
        float u = Vector2::Cross(ac, r) / denom;
        // The slack keeps touches at an end that rounding puts just outside; the clamp then brings
        // the fraction back into 0 to 1.
        if (t >= -kSlack && t <= 1 + kSlack && u >= -kSlack && u <= 1 + kSlack)
            out.push_back(Mathf::Clamp01(t));
        return;
    }
    if (std::fabs(Vector2::Cross(ac, r)) > 1e-6f * scale)
        return; // parallel, apart
    float len2 = r.SqrMagnitude();
    for (Vector2 q : {c, d}) {
        float t = Vector2::Dot(q - a, r) / len2;
        // Only ends strictly inside a→b are reported, since callers supply 0 and 1 themselves.
        // With a→b from 0 to 4 and c→d from 1 to 6 on one line, that is just 0.25.
        if (t > 0 && t < 1)
            out.push_back(t);
    }
}

} // namespace

// The edges, nodes and links stay in memory but are stale; the next EnsureBuilt replaces them.
void NavMap::Clear() {
    m_polygons.clear();
    m_outlineCount = 0;
    m_built = false;
}

void NavMap::AddOutline(std::vector<Vector2> points) {
    Add(std::move(points), false);
}

void NavMap::AddHole(std::vector<Vector2> points) {
    Add(std::move(points), true);
}

void NavMap::Add(std::vector<Vector2> points, bool hole) {
    // A ring given with its first point repeated at the end would have an edge of no length.
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    // Fewer than three corners enclose nothing, so the polygon is dropped without a report and the
    // map stays as built.
    if (points.size() < 3)
        return;
    Polygon p;
    // Must come before the move below, which empties `points`.
    p.bounds = BoundsOf(points.data(), points.size());
    p.points = std::move(points);
    p.hole = hole;
    m_polygons.push_back(std::move(p));
    m_outlineCount += hole ? 0 : 1;
    m_built = false;
}

bool NavMap::IsWalkable(Vector2 p) const {
    // Without any outline the whole plane is walkable except for the holes.
    bool in = m_outlineCount == 0;
    for (const Polygon& poly : m_polygons) {
        if (in)
            break;
        // The box is grown by the edge tolerance, or a point just outside the edge that still
        // counts as on it would be thrown out early.
        if (!poly.hole && Grown(poly.bounds, kOnEdge).Contains(p))
            in = Inside(poly.points, p) || EdgeDistance(poly.points, p) <= kOnEdge;
    }
    if (!in)
        return false;
    // A hole blocks whichever outline contains the point, but only deeper than the tolerance: its
    // rim stays walkable, so paths may touch it.
    for (const Polygon& poly : m_polygons)
        if (poly.hole && poly.bounds.Contains(p) && Inside(poly.points, p) && EdgeDistance(poly.points, p) > kOnEdge)
            return false;
    return true;
}

// The order matters: nodes are made from the edges, and links need both. The flag is set last.
void NavMap::EnsureBuilt() const {
    if (m_built)
        return;
    BuildEdges();
    BuildNodes();
    BuildLinks();
    m_built = true;
    ++m_buildCount;
}

// The area's edge: every polygon edge, cut where other edges meet it, keeping
// the pieces with walkable ground on one side only.
void NavMap::BuildEdges() const {
    m_edges.clear();
    std::vector<float> cuts;
    for (size_t pi = 0; pi < m_polygons.size(); ++pi) {
        const std::vector<Vector2>& pts = m_polygons[pi].points;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
            if ((b - a).SqrMagnitude() <= 0)
                continue;
            Rect box = Grown(BoundsOf(std::array<Vector2, 2>{a, b}.data(), 2), kOnEdge);
            // 0 and 1 stand for the whole edge; every meeting adds a cut between them.
            cuts.assign({0.0f, 1.0f});
            for (size_t qi = 0; qi < m_polygons.size(); ++qi) {
                const Polygon& q = m_polygons[qi];
                if (!q.bounds.Overlaps(box))
                    continue;
                for (size_t j = 0; j < q.points.size(); ++j) {
                    // An edge is not cut against itself, but its neighbours and edges of other
                    // polygons lying along it are still tested.
                    if (qi == pi && j == i)
                        continue;
                    Meet(a, b, q.points[j], q.points[(j + 1) % q.points.size()], cuts);
                }
            }
            std::sort(cuts.begin(), cuts.end());
            // A vector across the edge, ten times longer than the on-edge tolerance, so neither
            // sample is taken for a point on this edge.
            Vector2 side = Vector2{-(b - a).y, (b - a).x}.Normalized() * kProbe;
            for (size_t k = 0; k + 1 < cuts.size(); ++k) {
                Vector2 p0 = Vector2::Lerp(a, b, cuts[k]), p1 = Vector2::Lerp(a, b, cuts[k + 1]);
                if ((p1 - p0).SqrMagnitude() <= kSamePoint * kSamePoint)
                    continue;
                Vector2 mid = (p0 + p1) * 0.5f;
                // Where two outlines overlap, the parts of their edges inside the other have
                // walkable ground on both sides and are dropped, which merges the two areas.
                if (IsWalkable(mid + side) != IsWalkable(mid - side))
                    m_edges.push_back({p0, p1, BoundsOf(std::array<Vector2, 2>{p0, p1}.data(), 2)});
            }
        }
    }
}

// Paths bend only around corners where the walkable ground is wider than a
// half turn; each such corner gets a node just off it, on walkable ground.
void NavMap::BuildNodes() const {
    m_nodes.clear();
    struct Corner {
        Vector2 at;
        std::vector<Vector2> ways; // unit directions along the edges that meet here
    };
    std::vector<Corner> corners;
    // Ends within kSamePoint share one corner, so pieces cut separately at the same place still
    // join up despite rounding.
    auto note = [&](Vector2 at, Vector2 other) {
        Vector2 way = (other - at).Normalized();
        for (Corner& c : corners)
            if ((c.at - at).SqrMagnitude() <= kSamePoint * kSamePoint) {
                c.ways.push_back(way);
                return;
            }
        corners.push_back({at, {way}});
    };
    for (const Segment& e : m_edges) {
        note(e.a, e.b);
        note(e.b, e.a);
    }
    for (const Corner& c : corners) {
        if (c.ways.size() == 2) {
            // The sum of two unit directions points into the narrow side of the corner, and is
            // near zero when they are opposite.
            Vector2 between = c.ways[0] + c.ways[1];
            if (between.SqrMagnitude() < 1e-6f)
                continue; // a straight run
            Vector2 in = between.Normalized();
            if (IsWalkable(c.at + in * kProbe))
                continue; // the narrow side is walkable: an outward corner
            // At a square hole's corner with edges along +x and +y, the sum points into the hole,
            // so the node goes the other way, towards (-1,-1). The clearance keeps it off the
            // corner; it is dropped if another obstacle covers that spot.
            Vector2 node = c.at - in * kCornerClearance;
            if (IsWalkable(node))
                m_nodes.push_back(node);
            continue;
        }
        // Edges crossing at one point: try every way out of it.
        for (int k = 0; k < 8; ++k) {
            // Steps of 45 degrees: k = 2 gives straight +y. Several directions may yield a node.
            float angle = float(k) * kPi / 4;
            Vector2 node = c.at + Vector2{std::cos(angle), std::sin(angle)} * kCornerClearance;
            if (IsWalkable(node))
                m_nodes.push_back(node);
        }
    }
}

void NavMap::BuildLinks() const {
    size_t n = m_nodes.size();
    m_links.assign(n, {});
    // Tests each pair once and stores it both ways, since sight and distance are symmetric. The
    // work grows with the square of the node count, times the edges tested for each pair.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (SegmentClear(m_nodes[i], m_nodes[j], m_cuts)) {
                float cost = Vector2::Distance(m_nodes[i], m_nodes[j]);
                m_links[i].push_back({int(j), cost});
                m_links[j].push_back({int(i), cost});
            }
}

// Expects the edges to be built and does not build them itself, because BuildLinks calls it in the
// middle of a build. `cuts` is scratch space whose old content is discarded.
bool NavMap::SegmentClear(Vector2 a, Vector2 b, std::vector<float>& cuts) const {
    cuts.clear();
    Rect box = Grown(BoundsOf(std::array<Vector2, 2>{a, b}.data(), 2), kOnEdge);
    for (const Segment& e : m_edges)
        if (e.bounds.Overlaps(box))
            Meet(a, b, e.a, e.b, cuts);
    // With no edge met, the whole segment is on one side and its middle speaks for it.
    if (cuts.empty())
        return IsWalkable((a + b) * 0.5f);
    // Between two meetings with the edge the segment is all on one side:
    // one sample per stretch tells which.
    cuts.push_back(0);
    cuts.push_back(1);
    std::sort(cuts.begin(), cuts.end());
    // Meetings at 0.25 and 0.75 leave three stretches, sampled at 0.125, 0.5 and 0.875. Tiny gaps
    // are one meeting found twice, as at a shared corner. Merely touching a hole's corner leaves
    // walkable ground on both sides and stays clear.
    for (size_t k = 0; k + 1 < cuts.size(); ++k)
        if (cuts[k + 1] - cuts[k] > 1e-6f && !IsWalkable(Vector2::Lerp(a, b, (cuts[k] + cuts[k + 1]) * 0.5f)))
            return false;
    return true;
}

bool NavMap::IsClear(Vector2 a, Vector2 b) const {
    EnsureBuilt();
    // The ends are tested on their own, since SegmentClear samples only the middles of stretches.
    return IsWalkable(a) && IsWalkable(b) && SegmentClear(a, b, m_cuts);
}

Vector2 NavMap::NearestEdgePoint(Vector2 p) const {
    EnsureBuilt();
    // Stays the answer when the map has no edges, so the result need not be an edge point.
    Vector2 best = p;
    float bestDist = std::numeric_limits<float>::max();
    for (const Segment& e : m_edges) {
        Vector2 q = ClosestOnSegment(e.a, e.b, p);
        float d = (q - p).SqrMagnitude();
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    return best;
}

Vector2 NavMap::NearestWalkablePoint(Vector2 p) const {
    return IsWalkable(p) ? p : NearestEdgePoint(p);
}

// The goal must be walkable, while the start may lie outside and is moved to the nearest edge. On
// failure `corners` is left empty.
bool NavMap::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) const {
    corners.clear();
    EnsureBuilt();
    if (!IsWalkable(to))
        return false;
    Vector2 start = NearestWalkablePoint(from);
    // Moving the start does not guarantee success: without edges, NearestEdgePoint hands the same
    // point back.
    if (!IsWalkable(start))
        return false;
    corners.push_back(from);
    // A moved start becomes the second corner, so the path first leads from the real position to
    // walkable ground.
    if (!(start == from))
        corners.push_back(start);
    if (SegmentClear(start, to, m_cuts)) {
        corners.push_back(to);
        return true;
    }

    // Dijkstra over the corner nodes; the start and the goal join them by
    // sight. Few nodes, so a plain scan picks the next one.
    size_t n = m_nodes.size();
    constexpr float kFar = std::numeric_limits<float>::max();
    m_dist.assign(n, kFar);
    m_prev.assign(n, -1);
    m_done.assign(n, 0);
    m_seesGoal.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Nodes in sight of the start begin with their straight distance and keep -1 as
        // predecessor, which marks the path's beginning.
        if (SegmentClear(start, m_nodes[i], m_cuts))
            m_dist[i] = Vector2::Distance(start, m_nodes[i]);
        m_seesGoal[i] = SegmentClear(m_nodes[i], to, m_cuts);
    }
    float bestGoal = kFar;
    int goalVia = -1;
    for (;;) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!m_done[i] && m_dist[i] < kFar && (u < 0 || m_dist[i] < m_dist[size_t(u)]))
                u = int(i);
        // Costs are not negative, so no open node this far away can lead to a shorter route. With
        // a route of length 7 found, the search ends once the nearest open node is at 7 or more.
        if (u < 0 || m_dist[size_t(u)] >= bestGoal)
            break;
        m_done[size_t(u)] = 1;
        if (m_seesGoal[size_t(u)]) {
            float viaU = m_dist[size_t(u)] + Vector2::Distance(m_nodes[size_t(u)], to);
            if (viaU < bestGoal) {
                bestGoal = viaU;
                goalVia = u;
            }
        }
        for (const Link& l : m_links[size_t(u)]) {
            float d = m_dist[size_t(u)] + l.cost;
            if (d < m_dist[size_t(l.to)]) {
                m_dist[size_t(l.to)] = d;
                m_prev[size_t(l.to)] = u;
            }
        }
    }
    // No reached node sees the goal, as when it lies on a separate island.
    if (goalVia < 0) {
        corners.clear();
        return false;
    }
    size_t first = corners.size();
    // Follows predecessors from the goal's side back to the start, then reverses only what was
    // added here, so `from` and a moved start stay in front.
    for (int v = goalVia; v >= 0; v = m_prev[size_t(v)])
        corners.push_back(m_nodes[size_t(v)]);
    std::reverse(corners.begin() + std::ptrdiff_t(first), corners.end());
    corners.push_back(to);
    return true;
}

// Fewer than two corners give 0, which includes the empty result of a failed FindPath. (0,0),
// (3,4), (3,10) gives 5 + 6 = 11.
float NavMap::PathLength(const std::vector<Vector2>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector2::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace lw
