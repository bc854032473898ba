/*
 * Holds a unit and a callback and turns the release point into a movement order for that unit;
 * subclasses override Drag and Drop, to which the drag interface's entry points forward.
 */
#include "battle/controls/ObjectControlMovement.h"

#include "platform/GameObject.h"

namespace lw {

void ObjectControlMovement::OnCancel() {
    gameObject()->SetActive(false);
}

void ObjectControlMovement::OnDrag(Vector3 position) {
    Drag(position);
}

void ObjectControlMovement::OnDrop(Vector3 position) {
    Drop(position);
}

void ObjectControlMovement::Drop(Vector3 position) {
    // The y also fills z: a release at (3, 2, -10) sends the unit to (3, 2, 2).
    if (Active())
        SetDestination({position.x, position.y, position.y});
    gameObject()->SetActive(false);
}

bool ObjectControlMovement::Active() {
    IMovement* m = movement.Get();
    return m && m->CanMove();
}

void ObjectControlMovement::SetDestination(Vector3 position) {
    if (IMovement* m = movement.Get())
        m->SetDestination(position, callBack, 1);
}

void ObjectControlMovement::SetTarget(GameObject*, IMovement* unit, IMovement::MoveCallback cb) {
    movement = Handle<IMovement>(unit);
    callBack = std::move(cb);
}

} // namespace lw
