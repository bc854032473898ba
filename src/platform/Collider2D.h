#pragma once
// 2D colliders: circle, box and polygon, on the object's layer, optionally
// triggers. Shapes follow the object's world transform (position, rotation,
// turn and scale); z is ignored.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

enum class ColliderShape { Circle, Box, Polygon };

class Collider2D : public Component {
public:
    Vector2 offset{};
    bool isTrigger = false;

    virtual ColliderShape shape() const = 0;
    // The world-space axis-aligned bounds.
    virtual Rect WorldBounds() const = 0;
    // The world-space outline (box and polygon); empty for circles.
    virtual void WorldPolygon(std::vector<Vector2>& out) const;
    Vector2 WorldCenter() const;

    bool OverlapPoint(Vector2 p) const;
    bool Overlaps(const Collider2D& other) const;
    // The nearest point of the segment a→b that enters the shape, as a
    // fraction of the segment (0..1), or a negative value for no hit.
    float SegmentHit(Vector2 a, Vector2 b) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("offset", &T::offset).Field("isTrigger", &T::isTrigger);
    }

    uint32_t serial() const { return m_serial; }

    // WorldBounds, kept until the object's world transform, the offset or
    // the shape's size changes (a polygon's are computed at every ask).
    Rect CachedWorldBounds() const;

    // Bookkeeping of the physics world (enable order and place in its list).
    uint32_t m_serial = 0;
    uint32_t m_worldIndex = 0;
    // Its cells in the physics grid: x0 == kNotInGrid when in none, kBigSpan when in the list of big ones.
    static constexpr int kNotInGrid = -2, kBigSpan = -1;
    int m_cellX0 = kNotInGrid, m_cellY0 = 0, m_cellX1 = 0, m_cellY1 = 0;

private:
    // The size that WorldBounds reads besides the transform and the offset
    // (a circle's radius, a box's size); false for shapes not kept.
    virtual bool BoundsKey(Vector2& key) const {
        (void)key;
        return false;
    }
    mutable Rect m_bounds{};
    mutable uint64_t m_boundsTransform = 0; // the transform's world version, 0: none kept
    mutable Vector2 m_boundsOffset{};
    mutable Vector2 m_boundsKey{};
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Circle; }
    Rect WorldBounds() const override;
    float WorldRadius() const;
    bool BoundsKey(Vector2& key) const override {
        key = {radius, 0};
        return true;
    }
    static void Reflect(Fields<CircleCollider2D>& f) {
        ReflectBase(f);
        f.Field("radius", &CircleCollider2D::radius);
    }
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
    Rect WorldBounds() const override;
    void WorldPolygon(std::vector<Vector2>& out) const override;
    // The corners in WorldPolygon's order.
    void WorldCorners(Vector2 (&out)[4]) const;
    bool BoundsKey(Vector2& key) const override {
        key = size;
        return true;
    }
    static void Reflect(Fields<BoxCollider2D>& f) {
        ReflectBase(f);
        f.Field("size", &BoxCollider2D::size);
    }
};

class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points;
    ColliderShape shape() const override { return ColliderShape::Polygon; }
    Rect WorldBounds() const override;
    void WorldPolygon(std::vector<Vector2>& out) const override;
    static void Reflect(Fields<PolygonCollider2D>& f) {
        ReflectBase(f);
        f.Field("points", &PolygonCollider2D::points);
    }
};

} // namespace lw
