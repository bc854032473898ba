#include "allies/MusketeersGetMovement.h"

#include "battle/MusketeersManager.h"
#include "battle/camera/CameraManager.h"
#include "battle/core/ObjectsManager.h"
#include "platform/Camera.h"

namespace lw {

GameObject* MusketeersGetMovement::CreateObject() {
    // The control comes with the stage's map, which wakes before the
    // battle's markers and camera: what it could not find then it finds at
    // its first drag. The squad is looked up at each drag, so a squad the
    // stage brings in later, or replaces, is followed.
    if (!controlMovement.Get())
        controlMovement = ObjectHandle(ObjectsManager::GetObject(markerName()));
    if (!cameraView.Get())
        cameraView = Handle<Camera>(CameraManager::GetCamera("main"));
    movement = Handle<IMovement>(MusketeersManager::Instance());
    return AllyGetMovement::CreateObject();
}

} // namespace lw
