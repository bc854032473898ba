/*
 * Turns a drag off an ally into a move order. Awake looks up the shared marker, the map camera and
 * the unit's movement, and CreateObject binds that marker to this unit when GetObject asks for
 * something to drag.
 */
#include "battle/controls/AllyGetMovement.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/ObjectControlMovement.h"
#include "battle/core/ObjectsManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace lw {

void AllyGetMovement::Awake() {
    ObjectItem::Awake();
    controlMovement = ObjectHandle(ObjectsManager::GetObject(markerName()));
    cameraView = Handle<Camera>(CameraManager::GetCamera("main"));
    movement = Handle<IMovement>(gameObject()->GetComponent<IMovement>());
}

GameObject* AllyGetMovement::CreateObject() {
    IMovement* unit = movement.Get();
    GameObject* marker = controlMovement.Get();
    // CanMove is asked at each drag, not stored; the null answer makes GetObject drop the
    // selection.
    if (!unit || !unit->CanMove() || !marker)
        return nullptr;
    if (ObjectControlMovement* control = marker->GetComponent<ObjectControlMovement>())
        control->SetTarget(gameObject(), unit, {});
    return marker;
}

} // namespace lw
