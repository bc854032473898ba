#pragma once
// The drag source on a pet or summoned ally on the map: dragging off it
// hands out the "ControlMoveAlly" marker bound to the unit.
//
// Contract
// - When it wakes: the marker from ObjectsManager, the map camera, and its
//   own object's IMovement.
// - CreateObject(): none while the unit cannot move; else the marker,
//   bound to this unit (SetTarget).
// Frame loop only.

#include "battle/controls/ObjectItem.h"
#include "battle/core/IMovement.h"

#include <string>

namespace lw {

class AllyGetMovement : public ObjectItem {
public:
    Handle<Camera> cameraView;
    ObjectHandle controlMovement;
    Handle<IMovement> movement;

    GameObject* CreateObject() override;
    Camera* GetCameraControl() override { return cameraView.Get(); }

    void Awake() override;

    template <class T> static void ReflectAlly(Fields<T>& f) { ReflectBase(f); }
    static void Reflect(Fields<AllyGetMovement>& f) { ReflectAlly(f); }

protected:
    virtual const char* markerName() const { return "ControlMoveAlly"; }
};

} // namespace lw
