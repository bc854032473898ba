#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace lw {
namespace {

// One sequence for every transform, so that a version seen once is never
// seen again, even from a transform made where a destroyed one was.
uint64_t g_lastWorldVersion = 0;

bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(Vector3 a, Vector3 b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

} // namespace

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::LocalToParent(Vector3 p) const {
    // Scale, rotate about z, turn about y, translate.
    float sx = p.x * localScale.x, sy = p.y * localScale.y, sz = p.z * localScale.z;
    if (!Same(m_trigAngle, localAngleZ)) {
        float a = localAngleZ * kDeg2Rad;
        m_cos = std::cos(a);
        m_sin = std::sin(a);
        m_trigAngle = localAngleZ;
    }
    float c = m_cos, s = m_sin;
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

void Transform::TransformPoints(Vector3* points, size_t count) const {
    // Level by level: each point takes the same steps as TransformPoint.
    for (const Transform* t = this; t; t = t->parent())
        for (size_t i = 0; i < count; ++i)
            points[i] = t->LocalToParent(points[i]);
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

inline bool Transform::LocalMatchesCache() const {
    return Same(localPosition, m_cache.localPosition) && Same(localAngleZ, m_cache.localAngleZ) &&
           localFlipY == m_cache.localFlipY && Same(localScale, m_cache.localScale);
}

void Transform::Recompute(const Transform* p, uint64_t parentVersion) const {
    World& w = m_cache.world;
    if (p) {
        // The same steps as a walk up the chain, so the numbers are the same.
        w.position = p->TransformPoint(localPosition);
        w.angleZ = p->m_cache.world.angleZ * (localFlipY ? -1.f : 1.f) + localAngleZ;
        w.flipY = p->m_cache.world.flipY != localFlipY;
        Vector3 s = localScale;
        for (const Transform* t = p; t; t = t->parent())
            s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
        w.lossyScale = s;
    } else {
        w = {localPosition, localAngleZ, localFlipY, localScale};
    }
    m_cache.localPosition = localPosition;
    m_cache.localAngleZ = localAngleZ;
    m_cache.localFlipY = localFlipY;
    m_cache.localScale = localScale;
    m_cache.parent = p;
    m_cache.parentVersion = parentVersion;
    m_cache.version = ++g_lastWorldVersion;
}

uint64_t Transform::worldVersion() const {
    // From the root down, as a recursive read would check them; a chain
    // deeper than the array is checked by recursion above its top.
    constexpr int kChain = 32;
    const Transform* chain[kChain];
    int n = 0;
    const Transform* top = this;
    for (; top && n < kChain; top = top->parent())
        chain[n++] = top;
    const Transform* p = top;
    uint64_t pv = top ? top->worldVersion() : 0;
    while (n > 0) {
        const Transform* t = chain[--n];
        const Cache& c = t->m_cache;
        if (c.version == 0 || c.parent != p || c.parentVersion != pv || !t->LocalMatchesCache())
            t->Recompute(p, pv);
        p = t;
        pv = c.version;
    }
    return pv;
}

const Transform::World& Transform::world() const {
    worldVersion();
    return m_cache.world;
}

Vector3 Transform::position() const {
    return world().position;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// A turned parent mirrors the child's rotation (see Recompute).
float Transform::angleZ() const {
    return world().angleZ;
}

bool Transform::flipY() const {
    return world().flipY;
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
    // fmod is exact, so below a whole turn it returns its argument.
    const float a = std::fabs(deg);
    float m = a < 360.f ? a : std::fmod(a, 360.f);
    return m > 90.f && m < 270.f;
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localFlipY = IsHalfTurn(e.y);
    localAngleZ = e.z;
}

void Transform::SetEulerAngles(Vector3 e) {
    // SetFlipY then SetAngleZ, with the parent's world values read once: the
    // angle SetFlipY would keep is overwritten by the second step.
    const bool worldFlip = IsHalfTurn(e.y);
    if (const Transform* p = parent()) {
        const World& pw = p->world();
        localFlipY = pw.flipY != worldFlip;
        localAngleZ = e.z - pw.angleZ * (localFlipY ? -1.f : 1.f);
    } else {
        localFlipY = worldFlip;
        localAngleZ = e.z;
    }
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
