#pragma once
// An alien soldier's stats and its link to its alien tower: a barracks
// soldier's data (Soldier_Data: the template's own stats, since the alien
// tower names none, maxHp × the tower's soldierHealthRatio(), health refilled
// at every spawn) that also finds the tower's chance abilities.
//
// Contract
// - alienTower is the linked tower's IAlienTower (null for a tower without
//   it, or without a tower), set with the link before each spawn fan-out.
// Frame loop only.

#include "allies/soldiers/Soldier_Data.h"
#include "battle/core/IAlienTower.h"

namespace lw {

class AlienSoldier_Data final : public Soldier_Data {
public:
    Handle<IAlienTower> alienTower;

    void SetTower(ISoldierRally* rally, ISoldierTower* soldierTower) override;

    static void Reflect(Fields<AlienSoldier_Data>& f) { Base_Data::ReflectBase(f); }
};

} // namespace lw
