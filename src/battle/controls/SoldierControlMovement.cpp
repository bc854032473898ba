/*
 * Keeps a dragged marker inside a rally range and moves the rally point on release.
 */
#include "battle/controls/SoldierControlMovement.h"

#include "platform/GameObject.h"

namespace lw {

Vector3 SoldierControlMovement::ClampToRange(const ISoldierRally& rally, Vector3 position) {
    const Vector3 t = rally.rallyCenter();
    const float r = rally.rallyRange();
    const Vector3 p{position.x, position.y, position.y};
    const Vector3 v = p - t;
    const float len = v.Magnitude();
    // Zero length returns here, before the division. With centre (0, 0, 0) and range 5, a drag to
    // (10, 0) ends at (5, 0, 0).
    if (len == 0 || len <= r)
        return p;
    return t + v / len * r;
}

void SoldierControlMovement::Drag(Vector3 position) {
    if (ISoldierRally* rally = towerPoint.Get())
        transform().SetPosition(ClampToRange(*rally, position));
}

void SoldierControlMovement::Drop(Vector3) {
    const Vector3 q = transform().position();
    AllyControlMovement::Drop(q);
    if (ISoldierRally* rally = towerPoint.Get())
        rally->SetPointFlag(q);
}

} // namespace lw
