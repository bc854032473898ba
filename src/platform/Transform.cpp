#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <cmath>

namespace lw {

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::LocalToParent(Vector3 p) const {
    // Scale, rotate about z, turn about y, translate.
    float sx = p.x * localScale.x, sy = p.y * localScale.y, sz = p.z * localScale.z;
    float a = localAngleZ * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float rx = c * sx - s * sy, ry = s * sx + c * sy;
    if (localFlipY) {
        rx = -rx;
        sz = -sz;
    }
    return {rx + localPosition.x, ry + localPosition.y, sz + localPosition.z};
}

Vector3 Transform::ParentToLocal(Vector3 p) const {
    float x = p.x - localPosition.x, y = p.y - localPosition.y, z = p.z - localPosition.z;
    if (localFlipY) {
        x = -x;
        z = -z;
    }
    float a = -localAngleZ * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float rx = c * x - s * y, ry = s * x + c * y;
    auto div = [](float v, float d) { return std::fabs(d) > 1e-12f ? v / d : 0.0f; };
    return {div(rx, localScale.x), div(ry, localScale.y), div(z, localScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = LocalToParent(local);
    for (const Transform* t = parent(); t; t = t->parent())
        p = t->LocalToParent(p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Walk from the root down to this transform.
    const Transform* chain[64];
    int n = 0;
    for (const Transform* t = this; t && n < 64; t = t->parent())
        chain[n++] = t;
    Vector3 p = world;
    for (int i = n - 1; i >= 0; --i)
        p = chain[i]->ParentToLocal(p);
    return p;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::angleZ() const {
    Transform* p = parent();
    if (!p)
        return localAngleZ;
    // A turned parent mirrors the child's rotation.
    return p->angleZ() * (localFlipY ? -1.f : 1.f) + localAngleZ;
}

bool Transform::flipY() const {
    Transform* p = parent();
    return p ? (p->flipY() != localFlipY) : localFlipY;
}

void Transform::SetAngleZ(float worldAngle) {
    Transform* p = parent();
    localAngleZ = p ? worldAngle - p->angleZ() * (localFlipY ? -1.f : 1.f) : worldAngle;
}

void Transform::SetFlipY(bool worldFlip) {
    float world = angleZ();
    Transform* p = parent();
    localFlipY = p ? (p->flipY() != worldFlip) : worldFlip;
    SetAngleZ(world);
}

static bool IsHalfTurn(float deg) {
    float m = std::fmod(std::fabs(deg), 360.f);
    return m > 90.f && m < 270.f;
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localFlipY = IsHalfTurn(e.y);
    localAngleZ = e.z;
}

void Transform::SetEulerAngles(Vector3 e) {
    SetFlipY(IsHalfTurn(e.y));
    SetAngleZ(e.z);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent(); t; t = t->parent())
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    return s;
}

Vector2 Transform::right() const {
    float a = angleZ() * kDeg2Rad;
    Vector2 r{std::cos(a), std::sin(a)};
    return flipY() ? Vector2{-r.x, r.y} : r;
}

Vector2 Transform::up() const {
    float a = angleZ() * kDeg2Rad;
    Vector2 u{-std::sin(a), std::cos(a)};
    return flipY() ? Vector2{-u.x, u.y} : u;
}

} // namespace lw
