#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <cmath>
#include <cstdint>

namespace lw {
namespace {

// One sequence for every transform, so that a version seen once is never
// seen again, even from a transform made where a destroyed one was.
uint64_t g_lastWorldVersion = 0;

} // namespace

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkStale() {
    // A stale transform's subtree is stale already (see the header), and a
    // child is fresh only if it was brought up to date since the last mark.
    m_stale = true;
    if (!m_freshBelow)
        return;
    m_freshBelow = false;
    for (GameObject* child : m_owner->children())
        if (Transform& t = child->transform(); !t.m_stale)
            t.MarkStale();
}

Vector3 Transform::LocalToParent(Vector3 p) const {
    // Scale, rotate about z, turn about y, translate.
    float sx = p.x * m_localScale.x, sy = p.y * m_localScale.y, sz = p.z * m_localScale.z;
    if (!Same(m_trigAngle, m_localAngleZ)) {
        float a = m_localAngleZ * kDeg2Rad;
        m_cos = std::cos(a);
        m_sin = std::sin(a);
        m_trigAngle = m_localAngleZ;
    }
    float c = m_cos, s = m_sin;
    float rx = c * sx - s * sy, ry = s * sx + c * sy;
    if (m_localFlipY) {
        rx = -rx;
        sz = -sz;
    }
    return {rx + m_localPosition.x, ry + m_localPosition.y, sz + m_localPosition.z};
}

Vector3 Transform::ParentToLocal(Vector3 p) const {
    float x = p.x - m_localPosition.x, y = p.y - m_localPosition.y, z = p.z - m_localPosition.z;
    if (m_localFlipY) {
        x = -x;
        z = -z;
    }
    float a = -m_localAngleZ * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    float rx = c * x - s * y, ry = s * x + c * y;
    auto div = [](float v, float d) { return std::fabs(d) > 1e-12f ? v / d : 0.0f; };
    return {div(rx, m_localScale.x), div(ry, m_localScale.y), div(z, m_localScale.z)};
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

void Transform::Recompute() const {
    World& w = m_world;
    if (const Transform* p = parent()) {
        p->m_freshBelow = true;
        // The parent is fresh. The position and the scale take the steps of
        // a walk up the chain, so the numbers are those of one from scratch.
        w.position = p->TransformPoint(m_localPosition);
        w.angleZ = p->m_world.angleZ * (m_localFlipY ? -1.f : 1.f) + m_localAngleZ;
        w.flipY = p->m_world.flipY != m_localFlipY;
        Vector3 s = m_localScale;
        for (const Transform* t = p; t; t = t->parent())
            s = {s.x * t->m_localScale.x, s.y * t->m_localScale.y, s.z * t->m_localScale.z};
        w.lossyScale = s;
    } else {
        w = {m_localPosition, m_localAngleZ, m_localFlipY, m_localScale};
    }
    m_stale = false;
    m_version = ++g_lastWorldVersion;
}

void Transform::Refresh() const {
    // The stale transforms above this one are an unbroken run up from it;
    // bring them up to date from the top of the run down. A run longer than
    // the array is refreshed by recursion above its top.
    constexpr int kChain = 32;
    const Transform* chain[kChain];
    int n = 0;
    const Transform* t = this;
    for (; t && t->m_stale && n < kChain; t = t->parent())
        chain[n++] = t;
    if (t && t->m_stale)
        t->Refresh();
    while (n > 0)
        chain[--n]->Recompute();
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// A turned parent mirrors the child's rotation (see Recompute).
void Transform::SetAngleZ(float worldAngle) {
    Transform* p = parent();
    SetLocalAngleZ(p ? worldAngle - p->angleZ() * (m_localFlipY ? -1.f : 1.f) : worldAngle);
}

void Transform::SetFlipY(bool worldFlip) {
    float world = angleZ();
    Transform* p = parent();
    SetLocalFlipY(p ? (p->flipY() != worldFlip) : worldFlip);
    SetAngleZ(world);
}

static bool IsHalfTurn(float deg) {
    // fmod is exact, so below a whole turn it returns its argument.
    const float a = std::fabs(deg);
    float m = a < 360.f ? a : std::fmod(a, 360.f);
    return m > 90.f && m < 270.f;
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    SetLocalFlipY(IsHalfTurn(e.y));
    SetLocalAngleZ(e.z);
}

void Transform::SetEulerAngles(Vector3 e) {
    // SetFlipY then SetAngleZ, with the parent's world values read once: the
    // angle SetFlipY would keep is overwritten by the second step.
    const bool worldFlip = IsHalfTurn(e.y);
    if (const Transform* p = parent()) {
        const World& pw = p->world();
        const bool flip = pw.flipY != worldFlip;
        SetLocalFlipY(flip);
        SetLocalAngleZ(e.z - pw.angleZ * (flip ? -1.f : 1.f));
    } else {
        SetLocalFlipY(worldFlip);
        SetLocalAngleZ(e.z);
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
