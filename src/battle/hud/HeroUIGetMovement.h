#pragma once
// The drag source on a hero slot's portrait: dragging it hands out the
// "ControlMoveHero" marker bound to the slot's hero, which walks the hero
// where it is dropped. Selecting the portrait also marks the hero on the
// map (its HeroGetMovement).
//
// Contract
// - CreateObject(): none without a hero, while it cannot move, or without
//   the marker; else the marker, bound to the hero.
// - OnSelect(selected): selectObj and the hero's own selection mark.
// - ActivateSelect(active): selectObj only.
// - A tap does nothing more than select.
// Frame loop only.

#include "battle/controls/ObjectItem.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"

namespace lw {

class Camera;
class HeroUI;

class HeroUIGetMovement final : public ObjectItem, public IPointerClickHandler {
public:
    Handle<Camera> cameraView;
    ObjectHandle controlMovementHero;
    Handle<HeroUI> heroUI;

    GameObject* CreateObject() override;
    Camera* GetCameraControl() override { return cameraView.Get(); }
    void OnSelect(bool selected) override;
    void ActivateSelect(bool active);
    void OnPointerClick(PointerEventData&) override {}

    void Awake() override;

    static void Reflect(Fields<HeroUIGetMovement>& f) { ReflectBase(f); }
};

} // namespace lw
