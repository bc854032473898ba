/*
 * Turns a drag that starts on a hero's portrait into a drag of the shared movement marker. Awake
 * looks up the marker, the camera and the owning slot once. The hero is read from the slot at each
 * call, so a form swap needs no new set-up here.
 */
#include "battle/hud/HeroUIGetMovement.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/HeroGetMovement.h"
#include "battle/controls/ObjectControlMovement.h"
#include "battle/core/IMovement.h"
#include "battle/core/ObjectsManager.h"
#include "battle/hud/HeroUI.h"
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
    // The null tests must stay ahead of CanMove(), which is called through the pointer.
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
    // The portrait's own mark is already set by now, so deselecting clears it even when the hero
    // is gone.
    if (hero)
        if (HeroGetMovement* source = hero->GetComponent<HeroGetMovement>())
            source->ActivateSelect(selected);
}

void HeroUIGetMovement::ActivateSelect(bool active) {
    if (GameObject* o = selectObj.Get())
        o->SetActive(active);
}

} // namespace lw
