/*
 * Adds feedback to the base move marker: a pooled effect at the destination and a line between
 * unit and marker. The base class does its own work first in both overrides.
 */
#include "battle/controls/AllyControlMovement.h"

#include "platform/GameObject.h"
#include "shell/Line.h"
#include "shell/PoolingManager.h"

namespace lw {

void AllyControlMovement::SetDestination(Vector3 position) {
    ObjectControlMovement::SetDestination(position);
    if (GameObject* effect = effectMove.Get())
        PoolingManager::GetObjectPooled(effect, position);
}

void AllyControlMovement::SetTarget(GameObject* target, IMovement* unit, IMovement::MoveCallback cb) {
    ObjectControlMovement::SetTarget(target, unit, std::move(cb));
    Line* l = line.Get();
    // Without a target the line is left as it was, not disconnected.
    if (!l || !target)
        return;
    // The line calls these functions later, so they hold handles and not pointers; an end that has
    // gone reads as the origin.
    ObjectHandle from(target);
    ObjectHandle to(gameObject());
    l->Connect(
        [from] {
            GameObject* o = from.Get();
            return o ? o->transform().position() : Vector3{};
        },
        [to] {
            GameObject* o = to.Get();
            return o ? o->transform().position() : Vector3{};
        });
}

} // namespace lw
