#pragma once
// The rally flag of a barracks (the tower ring's soldier-move button hands
// it out): it shows the barracks' range while dragged, stays within it, and
// its drop moves the squad's rally point to where it stands.
//
// Contract
// - OnBegin shows the range; OnDrag places the flag at the point clamped to
//   the range (as SoldierControlMovement::ClampToRange).
// - OnDrop: with the flag's own position q: hides the range, the squad's
//   SetPointFlag(q), a pooled copy of effSource at q, the flag hidden.
// - OnCancel hides the range and the flag (a cancelled flag leaves nothing
//   on the map).
// - Active() is always true.
// Frame loop only.

#include "battle/core/IObjectDrag.h"
#include "battle/core/ISoldierRally.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class ControlFlagSoldier final : public Component, public IObjectDrag {
public:
    ObjectHandle effSource;
    Handle<ISoldierRally> towerPoint;

    void SetTowerPoint(ISoldierRally* point) { towerPoint = Handle<ISoldierRally>(point); }

    void OnBegin() override;
    void OnCancel() override;
    void OnDrag(Vector3 position) override;
    void OnDrop(Vector3 position) override;
    bool Active() override { return true; }

    static void Reflect(Fields<ControlFlagSoldier>& f) { f.Field("effSource", &ControlFlagSoldier::effSource); }
};

} // namespace lw
