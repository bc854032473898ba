#pragma once
// The drag source on a barracks soldier: dragging off it hands out the
// "ControlMoveSoldier" marker, which keeps within the barracks' range and
// moves the whole squad's rally point. Selecting one soldier marks every
// living soldier of the squad and shows the range.
//
// Contract
// - SetTowerPoint(rally): the barracks call it whenever they create or
//   reload a soldier.
// - CreateObject(): as AllyGetMovement's, the marker also bound to the
//   squad (none without a squad).
// - OnSelect(selected): the squad's range and SelectSoldiers(selected).
// - Ping(value): shows or hides selectObj, only while the soldier lives
//   (its IMovement can move).
// Frame loop only.

#include "battle/controls/AllyGetMovement.h"
#include "battle/core/ISoldierRally.h"

namespace lw {

class SoldierGetMovement final : public AllyGetMovement {
public:
    Handle<ISoldierRally> towerPoint;

    void SetTowerPoint(ISoldierRally* point) { towerPoint = Handle<ISoldierRally>(point); }
    GameObject* CreateObject() override;
    void OnSelect(bool selected) override;
    void Ping(bool value);

    static void Reflect(Fields<SoldierGetMovement>& f) { ReflectAlly(f); }

protected:
    const char* markerName() const override { return "ControlMoveSoldier"; }
};

} // namespace lw
