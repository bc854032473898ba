/*
 * Resolves a unit's reference points to world positions at each call, so they follow the moving
 * objects, and turns its visual part by rotation about y.
 */
#include "battle/core/Body.h"

#include "platform/GameObject.h"

namespace lw {

void Body::Awake() {
    if (!center.Get())
        center = ObjectHandle(gameObject());
}

void Body::RotateTo(Vector3 point) {
    GameObject* b = body.Get();
    if (!b)
        return;
    bool faceRight = point.x > b->transform().position().x;
    b->transform().SetEulerAngles({0, faceRight ? 0.f : 180.f, 0});
}

Vector3 Body::centerPosition() {
    GameObject* c = center.Get();
    return (c ? c : gameObject())->transform().position();
}

Vector3 Body::headPosition() {
    GameObject* h = head.Get();
    return (h ? h : gameObject())->transform().position();
}

} // namespace lw
