#pragma once
// The drag source on a hero on the map: dragging off the hero hands out the
// "ControlMoveHero" marker bound to it. Selecting the hero also marks its
// portrait on the HUD.
//
// Contract
// - When it wakes: the marker from ObjectsManager, the map camera, and its
//   own object's IMovement.
// - CreateObject(): none while the hero cannot move; else the marker, bound
//   to this hero.
// - OnSelect(selected) shows or hides selectObj and, when the hero HUD has
//   linked one (portraitSelectObj), the portrait's selection mark.
// - ActivateSelect(active) shows or hides selectObj only.
// Frame loop only.

#include "battle/controls/ObjectItem.h"
#include "battle/core/IMovement.h"

namespace lw {

class HeroGetMovement final : public ObjectItem {
public:
    Handle<Camera> cameraView;
    ObjectHandle controlMovementHero;
    Handle<IMovement> movement;
    ObjectHandle portraitSelectObj;

    GameObject* CreateObject() override;
    Camera* GetCameraControl() override { return cameraView.Get(); }
    void OnSelect(bool selected) override;
    void ActivateSelect(bool active);

    void Awake() override;

    static void Reflect(Fields<HeroGetMovement>& f) {
        ReflectBase(f);
        f.Field("portraitSelectObj", &HeroGetMovement::portraitSelectObj);
    }
};

} // namespace lw
