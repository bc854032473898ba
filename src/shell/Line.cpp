/*
 * Stretches its object between two points that callbacks supply, once in Connect and then in each
 * LateUpdate while active, and switches the object off when the condition fails.
 */
#include "shell/Line.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Quaternion2D.h"

namespace lw {

void Line::Connect(std::function<Vector3()> fromFn, std::function<Vector3()> toFn, std::function<bool()> keepAlive,
                   std::function<void()> disconnected) {
    from = std::move(fromFn);
    to = std::move(toFn);
    condition = std::move(keepAlive);
    onDisconnected = std::move(disconnected);
    // Taken before Apply, which writes this depth back with every new midpoint.
    z = transform().position().z;
    active = true;
    Apply();
}

void Line::LateUpdate() {
    if (active)
        Apply();
}

void Line::Apply() {
    if (condition && !condition()) {
        // Moved out and cleared before the call, so the callback cannot run twice even if it leads
        // back here.
        std::function<void()> disconnected = std::move(onDisconnected);
        onDisconnected = nullptr;
        if (disconnected)
            disconnected();
        if (GameObject* o = gameObject())
            o->SetActive(false);
        return;
    }
    if (!LW_CHECK(from && to))
        return;
    Vector3 a = from(), b = to();
    Vector2 ab = b.XY() - a.XY();
    float d = ab.Magnitude();
    Transform& tr = transform();
    // Points that almost coincide give no usable direction, so the last rotation stays.
    if (d > 0.00001f)
        tr.SetEulerAngles({0, 0, Quaternion2D::FromToRotation({0, 1}, ab)});
    Vector2 mid = (a.XY() + b.XY()) * 0.5f;
    tr.SetPosition({mid.x, mid.y, z});
    // Points 10 apart with a distanceNode of 1 give a y scale of 8.
    tr.SetLocalScale({1, d - 2 * distanceNode, 1});
    for (auto [end, point] : {std::pair{startPointObj.Get(), a}, std::pair{endPointObj.Get(), b}}) {
        if (!end)
            continue;
        end->transform().SetPosition(point);
        // At a distance of 0 the division has no finite result, so the end keeps its scale.
        if (d > 0)
            end->transform().SetLocalScale({1, 1 / d, 1});
    }
}

} // namespace lw
