/*
 * Lets a hero's HUD slot supply the move marker for that hero. Awake collects the marker, the main
 * camera and the owning HeroUI; CreateObject then aims the marker's control at the hero, and
 * OnSelect shows the selection on the slot and on the hero together.
 */
#include "battle/HeroUIGetMovement.h"

#include "battle/CameraManager.h"
#include "battle/HeroGetMovement.h"
#include "battle/HeroUI.h"
#include "battle/IMovement.h"
#include "battle/ObjectControlMovement.h"
#include "battle/ObjectsManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace lw {

void HeroUIGetMovement::Awake() {
    ObjectItem::Awake();
    controlMovementHero = ObjectHandle(ObjectsManager::GetObject("ControlMoveHero"));
    cameraView = Handle<Camera>(CameraManager::GetCamera("main"));
    heroUI = Handle<HeroUI>(gameObject()->GetComponentInParent<HeroUI>(true));
}

GameObject* HeroUIGetMovement::CreateObject() {
    HeroUI* slot = heroUI.Get();
    GameObject* hero = slot ? slot->hero.Get() : nullptr;
    IMovement* movement = slot ? slot->heroMovement() : nullptr;
    GameObject* marker = controlMovementHero.Get();
    // The hero is read from the slot at each call, so one that is gone, cannot move or was never
    // set gives null and no marker.
    if (!hero || !movement || !movement->CanMove() || !marker)
        return nullptr;
    if (ObjectControlMovement* control = marker->GetComponent<ObjectControlMovement>())
        control->SetTarget(hero, movement, {});
    return marker;
}

void HeroUIGetMovement::OnSelect(bool selected) {
    ActivateSelect(selected);
    HeroUI* slot = heroUI.Get();
    GameObject* hero = slot ? slot->hero.Get() : nullptr;
    if (hero)
        if (HeroGetMovement* source = hero->GetComponent<HeroGetMovement>())
            source->ActivateSelect(selected);
}

void HeroUIGetMovement::ActivateSelect(bool active) {
    if (GameObject* o = selectObj.Get())
        o->SetActive(active);
}

} // namespace lw
