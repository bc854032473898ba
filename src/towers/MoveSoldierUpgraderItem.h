#pragma once
// The upgrade ring's soldier-move button: a drag source whose marker is the
// battle's rally flag ("ControlFlagSoldier"), bound to the squad of the
// point the ring last filled it for, dragged in the map camera's world.
//
// Contract
// - SetTowerPoint(point): the ring gives its point each time it fills its
//   buttons; the button keeps it (and the point's soldier manager) after the
//   ring closes.
// - Press: the drag source's own press (selection), then the upgrade ring
//   closes and the point's range shows. The ring takes the button with it,
//   so the flag goes down on the next touch (the catcher's tap-then-tap
//   drag); a ring locked open keeps the button and the press-and-drag.
// - OnSelect(selected): selectObj, then the selection marks of the squad's
//   living soldiers (SelectSoldiers). Deselected, it also hides the range
//   its press showed, unless the upgrade ring is open on that point.
// - CreateObject gives the flag, bound to the squad, only while the stored
//   point's soldier manager has soldiers; none otherwise (the drag ends at
//   once).
// Frame loop only.

#include "battle/controls/ObjectItem.h"

namespace lw {

class TowerPoint;
class TowerPoint_SoldierManager;

class MoveSoldierUpgraderItem final : public ObjectItem {
public:
    void SetTowerPoint(TowerPoint* point);
    TowerPoint* towerPoint() const { return m_towerPoint.Get(); }
    TowerPoint_SoldierManager* soldierManager() const { return m_soldierManager.Get(); }

    void PointerDown(PointerEventData& e) override;
    void OnSelect(bool selected) override;
    GameObject* CreateObject() override;
    Camera* GetCameraControl() override;

    static void Reflect(Fields<MoveSoldierUpgraderItem>& f) { ReflectBase(f); }

private:
    Handle<TowerPoint> m_towerPoint;
    Handle<TowerPoint_SoldierManager> m_soldierManager;
    ObjectHandle m_flag;
};

} // namespace lw
