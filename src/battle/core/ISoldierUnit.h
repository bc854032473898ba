#pragma once
// A barracks soldier as its barracks drives it: the link to its squad and
// tower, and its stand point (where it guards and returns after a fight).
// The soldier's data component implements it.
//
// Contract
// - SetTower(rally, tower) is called before each spawn fan-out of the
//   soldier; the soldier reads its stats and multipliers from `tower` from
//   then on (either may be null: plain template stats, no multipliers).
// - standPoint() / SetStandPoint(p): the ally attack's stand point.
// Frame loop only.

#include "platform/Math.h"

namespace lw {

class ISoldierRally;
class ISoldierTower;

class ISoldierUnit {
public:
    virtual ~ISoldierUnit() = default;
    virtual void SetTower(ISoldierRally* rally, ISoldierTower* tower) = 0;
    virtual Vector3 standPoint() const = 0;
    virtual void SetStandPoint(Vector3 point) = 0;
};

} // namespace lw
