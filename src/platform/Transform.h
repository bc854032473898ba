#pragma once
// A scene object's place: local position (with z), rotation about z, the
// facing half turn about y, and scale, relative to the parent object.
//
// Rotation is kept as an angle about z plus a flag for the 180-degree turn
// about y that units use to face left; together they compose exactly through
// the hierarchy (a turned parent mirrors its child's x and angle).
//
// The local values are read through the accessors and written only
// through the setters, so that every write is seen: a write that changes
// a value marks this transform's world values, and those of its whole
// subtree, stale. A world read returns the kept values when they are fresh;
// a stale one computes them again from the parent's (bringing stale
// ancestors up to date first), with the very numbers a computation from
// scratch gives. Re-parenting marks the subtree stale too (GameObject
// calls ParentChanged); activity does not enter the world values.
//
// Kept invariant: a stale transform has only stale descendants, so marking
// stops at a transform already stale and a read refreshes only the stale run
// just above it.

#include "platform/Math.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace lw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return m_owner; }
    Transform* parent() const;

    // The world values at once.
    struct World {
        Vector3 position{};
        float angleZ = 0;
        bool flipY = false;
        Vector3 lossyScale{1, 1, 1};
    };
    const World& world() const {
        if (m_stale)
            Refresh();
        return m_world;
    }
    // Changes whenever the world values were computed again (after a change
    // of this transform, an ancestor or the parent); never repeats, even for a
    // transform made where a destroyed one was.
    uint64_t worldVersion() const {
        world();
        return m_version;
    }

    // The local values, relative to the parent.
    const Vector3& localPosition() const { return m_localPosition; }
    float localAngleZ() const { return m_localAngleZ; } // degrees, counter-clockwise
    bool localFlipY() const { return m_localFlipY; }    // a half turn about y: faces left
    const Vector3& localScale() const { return m_localScale; }
    // Setters of the local values: a write of the value already held (bit for
    // bit) changes nothing.
    void SetLocalPosition(Vector3 p) { Write(m_localPosition, p); }
    void SetLocalAngleZ(float degrees) { Write(m_localAngleZ, degrees); }
    void SetLocalFlipY(bool flip) { Write(m_localFlipY, flip); }
    void SetLocalScale(Vector3 s) { Write(m_localScale, s); }

    Vector3 position() const { return world().position; }
    void SetPosition(Vector3 world);
    void SetPositionXY(Vector2 world) { SetPosition({world.x, world.y, position().z}); }
    float angleZ() const { return world().angleZ; }
    bool flipY() const { return world().flipY; }
    void SetAngleZ(float worldAngle);
    void SetFlipY(bool worldFlip);
    // Euler angles as the content writes them: (0, 0 or 180, z).
    Vector3 localEulerAngles() const { return {0, m_localFlipY ? 180.f : 0.f, m_localAngleZ}; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 eulerAngles() const { return {0, flipY() ? 180.f : 0.f, angleZ()}; }
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const { return world().lossyScale; }

    Vector3 TransformPoint(Vector3 local) const;
    // TransformPoint of each of `count` points in place, with the same numbers.
    void TransformPoints(Vector3* points, size_t count) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // The object's right and up axes in the world (unit length).
    Vector2 right() const;
    Vector2 up() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // For GameObject, when the object's parent changed: the subtree's world
    // values are stale.
    void ParentChanged() {
        if (!m_stale)
            MarkStale();
    }

private:
    // Maps a point of this object's space into its parent's space.
    Vector3 LocalToParent(Vector3 p) const;
    Vector3 ParentToLocal(Vector3 p) const;
    // Marks this fresh transform and the fresh part of its subtree stale.
    void MarkStale();
    static bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
    static bool Same(bool a, bool b) { return a == b; }
    static bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
    template <class T> void Write(T& field, T value) {
        if (Same(field, value))
            return;
        field = value;
        if (!m_stale)
            MarkStale();
    }
    void Refresh() const;
    void Recompute() const;

    // What a world read touches first.
    mutable bool m_stale = true;
    // Set when a child is brought up to date: only then has a mark to look
    // at the children (moving units whose parts nobody read skip them).
    mutable bool m_freshBelow = false;
    mutable World m_world;
    mutable uint64_t m_version = 0;
    Vector3 m_localPosition{};
    float m_localAngleZ = 0;
    bool m_localFlipY = false;
    Vector3 m_localScale{1, 1, 1};
    // cos and sin of the local angle, kept for the angle they were taken of.
    mutable float m_trigAngle = 0, m_cos = 1, m_sin = 0;
    GameObject* m_owner;
};

} // namespace lw
