#pragma once
// The rally point of a barracks' soldier squad, as the soldier-move and
// rally-flag controls drive it. The barracks' tower point (or its soldier
// manager) implements it; the soldiers' sources and the markers find it
// through SoldierGetMovement::SetTowerPoint and ControlFlagSoldier::SetTowerPoint.
//
// Contract
// - rallyCenter() is the tower point's world position and rallyRange() the
//   radius a rally point may lie from it (the point's range: 0 without
//   towers). The controls clamp every point they pass to that circle.
// - SetPointFlag(p) moves the whole squad's rally point to p (z = y); every
//   living soldier walks there.
// - ActiveRange(show) shows or hides the point's range ring.
// - SelectSoldiers(selected) shows or hides the selection mark on every
//   living soldier of the squad (dead ones show none).
// - Frame loop only.

#include "platform/Math.h"

namespace lw {

class ISoldierRally {
public:
    virtual ~ISoldierRally() = default;
    virtual Vector3 rallyCenter() const = 0;
    virtual float rallyRange() const = 0;
    virtual void SetPointFlag(Vector3 point) = 0;
    virtual void ActiveRange(bool show) = 0;
    virtual void SelectSoldiers(bool selected) = 0;
};

} // namespace lw
