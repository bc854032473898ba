#pragma once
// The one control that moves the stage's musketeer squad: dragged to a point
// of the map, it sends every musketeer to its place of the formation there
// (MusketeersManager).
//
// Contract
// - The "ControlMoveAlly" marker and the map camera: looked up when it
//   wakes, as an ally's own drag source, and again at a drag while missing
//   (the stage's map, which carries the control, wakes before them).
// - CreateObject(): the squad (MusketeersManager::Instance) becomes the
//   movable unit; none without a squad (or a marker), else the marker bound
//   to the squad with this control as its target, so the marker's line runs
//   from the control. The squad can always move: before the stage activates
//   it the marker shows and its drop moves nobody.
// - GetCameraControl(): the map camera, through which the drop is placed.
// Frame loop only.

#include "battle/controls/AllyGetMovement.h"

namespace lw {

class MusketeersGetMovement final : public AllyGetMovement {
public:
    GameObject* CreateObject() override;

    static void Reflect(Fields<MusketeersGetMovement>& f) { ReflectAlly(f); }
};

} // namespace lw
