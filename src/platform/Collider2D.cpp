/*
 * Tests 2D colliders against points, segments and each other in world space. Circles are handled
 * by centre and radius, other shapes by the outline that WorldPolygon writes. Enabling a collider
 * registers it with Physics2D and disabling removes it. The tests share two outline buffers per
 * thread, so an outline held in one is valid only until the next test on that thread.
 */
#include "platform/Collider2D.h"

#include "platform/GameObject.h"
#include "platform/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace lw {

void Collider2D::OnEnable() {
    Physics2D::Register(this);
}
void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
}

// A shape without an outline leaves it empty, which the polygon tests treat as touching nothing.
void Collider2D::WorldPolygon(std::vector<Vector2>& out) const {
    out.clear();
}

// Recomputes the bounds only when the transform's version, the offset or the shape's own key has
// changed. A shape whose BoundsKey answers false is computed afresh on each call.
Rect Collider2D::CachedWorldBounds() const {
    Vector2 key;
    if (!BoundsKey(key))
        return WorldBounds();
    const uint64_t version = transform().worldVersion();
    // Compares bits, not values, so a NaN equals itself and does not force a recompute each time.
    auto same = [](Vector2 a, Vector2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    if (m_boundsTransform != version || !same(m_boundsOffset, offset) || !same(m_boundsKey, key)) {
        m_bounds = WorldBounds();
        m_boundsTransform = version;
        m_boundsOffset = offset;
        m_boundsKey = key;
    }
    return m_bounds;
}

Vector2 Collider2D::WorldCenter() const {
    return transform().TransformPoint(Vector3(offset)).XY();
}

namespace {

// Counts the edges crossed by a ray going right from p; an odd count means inside. For a square
// from 0 to 2 and p = (1, 1), only the right edge counts, so p is inside. The strict comparison on
// y skips horizontal edges, which avoids a zero division, and counts a vertex at p's height once
// where the outline passes through it.
bool PointInPolygon(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = poly[i], b = poly[j];
        if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x))
            inside = !inside;
    }
    return inside;
}

// Answers how far along p..p2 the crossing lies, from 0 to 1, or -1 for none. From (0,0) to (4,0)
// against (1,-1) to (1,1), denom is 8 and t is 2/8 = 0.25. Parallel segments give -1.
float SegmentSegment(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2) {
    Vector2 r = p2 - p, s = q2 - q;
    float denom = Vector2::Cross(r, s);
    if (std::fabs(denom) < 1e-12f)
        return -1;
    float t = Vector2::Cross(q - p, s) / denom;
    float u = Vector2::Cross(q - p, r) / denom;
    return (t >= 0 && t <= 1 && u >= 0 && u <= 1) ? t : -1;
}

float SqrDistPointSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len = ab.SqrMagnitude();
    // Clamping keeps the nearest point on the segment: for p = (6,1) and a segment from (0,0) to
    // (4,0), t is 1.5, cut to 1, and the squared distance is 5. A segment of no length counts as
    // the point a.
    float t = len > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len) : 0;
    return (a + ab * t - p).SqrMagnitude();
}

Rect ColliderBoundsOf(const Vector2* poly, size_t count) {
    if (count == 0)
        return {};
    float x0 = poly[0].x, y0 = poly[0].y, x1 = x0, y1 = y0;
    for (size_t i = 0; i < count; ++i) {
        x0 = std::min(x0, poly[i].x);
        y0 = std::min(y0, poly[i].y);
        x1 = std::max(x1, poly[i].x);
        y1 = std::max(y1, poly[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect ColliderBoundsOf(const std::vector<Vector2>& poly) {
    return ColliderBoundsOf(poly.data(), poly.size());
}

thread_local std::vector<Vector2> t_polyA, t_polyB;

} // namespace

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (shape() == ColliderShape::Circle) {
        auto* c = static_cast<const CircleCollider2D*>(this);
        float r = c->WorldRadius();
        return (WorldCenter() - p).SqrMagnitude() <= r * r;
    }
    WorldPolygon(t_polyA);
    return PointInPolygon(t_polyA, p);
}

bool Collider2D::Overlaps(const Collider2D& o) const {
    if (shape() == ColliderShape::Circle && o.shape() == ColliderShape::Circle) {
        float r = static_cast<const CircleCollider2D*>(this)->WorldRadius() +
                  static_cast<const CircleCollider2D&>(o).WorldRadius();
        return (WorldCenter() - o.WorldCenter()).SqrMagnitude() <= r * r;
    }
    // One circle and one outline: they touch when the centre is inside the outline or an edge
    // comes within the radius. The first check is needed for a small circle far from each edge.
    if (shape() == ColliderShape::Circle || o.shape() == ColliderShape::Circle) {
        const Collider2D& circle = shape() == ColliderShape::Circle ? *this : o;
        const Collider2D& poly = shape() == ColliderShape::Circle ? o : *this;
        float r = static_cast<const CircleCollider2D&>(circle).WorldRadius();
        Vector2 c = circle.WorldCenter();
        poly.WorldPolygon(t_polyA);
        if (PointInPolygon(t_polyA, c))
            return true;
        size_t n = t_polyA.size();
        // j trails i and starts at the last vertex, so the closing edge is tested too.
        for (size_t i = 0, j = n - 1; i < n; j = i++)
            if (SqrDistPointSegment(c, t_polyA[j], t_polyA[i]) <= r * r)
                return true;
        return false;
    }
    WorldPolygon(t_polyA);
    o.WorldPolygon(t_polyB);
    if (t_polyA.empty() || t_polyB.empty())
        return false;
    // Catches one shape lying wholly inside the other, where no edges cross. One vertex is enough,
    // because without a crossing the rest lie on the same side.
    if (PointInPolygon(t_polyA, t_polyB[0]) || PointInPolygon(t_polyB, t_polyA[0]))
        return true;
    size_t n = t_polyA.size(), m = t_polyB.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        for (size_t k = 0, l = m - 1; k < m; l = k++)
            if (SegmentSegment(t_polyA[j], t_polyA[i], t_polyB[l], t_polyB[k]) >= 0)
                return true;
    return false;
}

// Answers the fraction of a..b at which the collider is first met, 0 when a is already inside, -1
// for a miss.
float Collider2D::SegmentHit(Vector2 a, Vector2 b) const {
    if (OverlapPoint(a))
        return 0;
    if (shape() == ColliderShape::Circle) {
        float r = static_cast<const CircleCollider2D*>(this)->WorldRadius();
        Vector2 c = WorldCenter(), d = b - a, f = a - c;
        // Solves |f + t*d| = r for t. From (0,0) to (10,0) against radius 1 at (5,0): A = 100, B =
        // -100, C = 24, disc = 400, so t = (100 - 20) / 200 = 0.4.
        float A = d.SqrMagnitude(), B = 2 * Vector2::Dot(f, d), C = f.SqrMagnitude() - r * r;
        float disc = B * B - 4 * A * C;
        if (A <= 0 || disc < 0)
            return -1;
        // The smaller root is the entry point; a start inside the circle was answered above.
        float t = (-B - std::sqrt(disc)) / (2 * A);
        return (t >= 0 && t <= 1) ? t : -1;
    }
    WorldPolygon(t_polyA);
    float best = -1;
    size_t n = t_polyA.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float t = SegmentSegment(a, b, t_polyA[j], t_polyA[i]);
        if (t >= 0 && (best < 0 || t < best))
            best = t;
    }
    return best;
}

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform().lossyScale();
    // A circle stays a circle under uneven scale by taking the larger axis; fabs keeps a mirrored
    // object's radius positive. Radius 2 at scale (-3, 1) gives 6.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Rect CircleCollider2D::WorldBounds() const {
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    return {c.x - r, c.y - r, 2 * r, 2 * r};
}

void BoxCollider2D::WorldCorners(Vector2 (&out)[4]) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The corners must go round the box, since neighbours in this order become its edges.
    // Transforming each corner carries rotation and scale into the outline.
    Vector3 corners[4] = {Vector3(offset + Vector2{-hx, -hy}), Vector3(offset + Vector2{hx, -hy}),
                          Vector3(offset + Vector2{hx, hy}), Vector3(offset + Vector2{-hx, hy})};
    transform().TransformPoints(corners, 4);
    for (int i = 0; i < 4; ++i)
        out[i] = corners[i].XY();
}

void BoxCollider2D::WorldPolygon(std::vector<Vector2>& out) const {
    Vector2 corners[4];
    WorldCorners(corners);
    out.assign(std::begin(corners), std::end(corners));
}

Rect BoxCollider2D::WorldBounds() const {
    Vector2 corners[4];
    WorldCorners(corners);
    return ColliderBoundsOf(corners, 4);
}

void PolygonCollider2D::WorldPolygon(std::vector<Vector2>& out) const {
    out.clear();
    for (Vector2 p : points)
        out.push_back(transform().TransformPoint(Vector3(offset + p)).XY());
}

Rect PolygonCollider2D::WorldBounds() const {
    // Has its own buffer, so asking for bounds does not overwrite an outline a test is still
    // using.
    thread_local std::vector<Vector2> poly;
    WorldPolygon(poly);
    return ColliderBoundsOf(poly);
}

} // namespace lw
