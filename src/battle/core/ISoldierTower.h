#pragma once
// What a soldier asks of the tower that made it. The soldier-keeping towers
// (the barracks, the alien tower) implement it; the soldier's data and
// attack read it through Soldier_Data::tower.
//
// Contract
// - SoldierStats() is the authored stats record of the soldiers of the
//   tower's current level (null when the level names none, and always for
//   the alien tower, whose soldiers keep their templates' stats), never
//   changed: the soldier copies it into its own record at every spawn.
// - soldierHealthRatio() multiplies the soldiers' maxHp (1 without the
//   tower's health skill).
// - xDamage, xSpeed, critRatio: the point's stack multipliers when this
//   tower is the bottom tower of its point, else 1, 1 and 0.
// - hasHellFire(): the tower's point is under hell fire.
// Frame loop only.

#include "data/BaseData.h"

namespace lw {

class ISoldierTower {
public:
    virtual ~ISoldierTower() = default;
    virtual const BaseData* SoldierStats() const = 0;
    virtual float soldierHealthRatio() const = 0;
    virtual float xDamage() const = 0;
    virtual float xSpeed() const = 0;
    virtual float critRatio() const = 0;
    virtual bool hasHellFire() const = 0;
};

} // namespace lw
