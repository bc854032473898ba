/*
 * Hands out the move marker for a hero: Awake gathers the marker, the camera and the hero's
 * movement once, and CreateObject binds the marker to this hero again when a drag starts.
 */
#include "battle/controls/HeroGetMovement.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/ObjectControlMovement.h"
#include "battle/core/ObjectsManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace lw {

void HeroGetMovement::Awake() {
    ObjectItem::Awake();
    controlMovementHero = ObjectHandle(ObjectsManager::GetObject("ControlMoveHero"));
    cameraView = Handle<Camera>(CameraManager::GetCamera("main"));
    movement = Handle<IMovement>(gameObject()->GetComponent<IMovement>());
}

GameObject* HeroGetMovement::CreateObject() {
    IMovement* unit = movement.Get();
    GameObject* marker = controlMovementHero.Get();
    if (!unit || !unit->CanMove() || !marker)
        return nullptr;
    // The empty callback overwrites whatever the marker still held from its previous binding, so
    // this hero's move reports to nobody.
    if (ObjectControlMovement* control = marker->GetComponent<ObjectControlMovement>())
        control->SetTarget(gameObject(), unit, {});
    return marker;
}

void HeroGetMovement::OnSelect(bool selected) {
    ActivateSelect(selected);
    if (GameObject* portrait = portraitSelectObj.Get())
        portrait->SetActive(selected);
}

void HeroGetMovement::ActivateSelect(bool active) {
    if (GameObject* o = selectObj.Get())
        o->SetActive(active);
}

} // namespace lw
