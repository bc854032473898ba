#pragma once
// Where a cowboy bullet leaves from: `from` moved 0.1 towards `to`, or `to`
// itself when the two are no more than 0.1 apart.

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace lw {

inline Vector3 CowboyShotStart(Vector3 from, Vector3 to) {
    constexpr float kStep = 0.1f;
    Vector3 d = to - from;
    if (d.SqrMagnitude() <= kStep * kStep)
        return to;
    return from + d * (kStep / d.Magnitude());
}

// The point a cowboy bullet aims at on a target: its body's centre, or its
// position without a body.
inline Vector3 CowboyShotCentre(GameObject* target) {
    if (Body* b = target->GetComponent<Body>())
        return b->centerPosition();
    return target->transform().position();
}

} // namespace lw
