#pragma once
// A scene object's place: local position (with z), rotation about z, the
// facing half turn about y, and scale, relative to the parent object.
//
// Rotation is kept as an angle about z plus a flag for the 180-degree turn
// about y that units use to face left; together they compose exactly through
// the hierarchy (a turned parent mirrors its child's x and angle).
//
// World values are kept from the last read and computed again only when
// this transform's local values, its parent, or any ancestor's world values
// changed since (a read compares the local values with those the world
// values were computed from, up the chain). The recomputed values are the
// same numbers a computation from scratch gives.

#include "platform/Math.h"

#include <cstddef>

namespace lw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}

    GameObject* gameObject() const { return m_owner; }
    Transform* parent() const;

    Vector3 localPosition{};
    float localAngleZ = 0;   // degrees, counter-clockwise
    bool localFlipY = false; // a half turn about y: faces left
    Vector3 localScale{1, 1, 1};
    // Writes of the local values go through these, so that the transform
    // sees each one.
    void SetLocalPosition(Vector3 p) { localPosition = p; }
    void SetLocalAngleZ(float degrees) { localAngleZ = degrees; }
    void SetLocalFlipY(bool flip) { localFlipY = flip; }
    void SetLocalScale(Vector3 s) { localScale = s; }

    // The world values at once (one check of the chain for the four).
    struct World {
        Vector3 position{};
        float angleZ = 0;
        bool flipY = false;
        Vector3 lossyScale{1, 1, 1};
    };
    const World& world() const;
    // Changes whenever the world values may have changed; never repeats.
    uint64_t worldVersion() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    void SetPositionXY(Vector2 world) { SetPosition({world.x, world.y, position().z}); }
    float angleZ() const;
    bool flipY() const;
    void SetAngleZ(float worldAngle);
    void SetFlipY(bool worldFlip);
    // Euler angles as the content writes them: (0, 0 or 180, z).
    Vector3 localEulerAngles() const { return {0, localFlipY ? 180.f : 0.f, localAngleZ}; }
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

private:
    // Maps a point of this object's space into its parent's space.
    Vector3 LocalToParent(Vector3 p) const;
    Vector3 ParentToLocal(Vector3 p) const;
    bool LocalMatchesCache() const;
    void Recompute(const Transform* parent, uint64_t parentVersion) const;

    GameObject* m_owner;
    // The world values and what they were computed from.
    // What a read checks first, the world values last.
    struct Cache {
        uint64_t version = 0; // 0: never computed
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        Vector3 localPosition{};
        float localAngleZ = 0;
        bool localFlipY = false;
        Vector3 localScale{};
        World world;
    };
    mutable Cache m_cache;
    // cos and sin of localAngleZ, kept for the angle they were taken of.
    mutable float m_trigAngle = 0, m_cos = 1, m_sin = 0;
};

} // namespace lw
