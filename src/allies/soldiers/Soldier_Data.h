#pragma once
// A barracks soldier's stats and its link to its barracks.
//
// Contract
// - The template need not carry `data` (no fault is logged without it).
// - Init (spawn step; it stands before the health on the template) rebuilds
//   currentData from scratch at every spawn: a fresh copy of the tower's
//   soldier stats for its level (or of the template's own `data` without a
//   tower), maxHp × the tower's soldierHealthRatio(); then the health refills
//   to the new maximum. A pooled soldier therefore never carries a scaled
//   record from an earlier life.
// - SetTower is the barracks' link, set before each spawn fan-out.
// - The stand point is the ally attack's posStand.
// Frame loop only.

#include "battle/core/Base_Data.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/ISoldierRally.h"
#include "battle/core/ISoldierTower.h"
#include "battle/core/ISoldierUnit.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Attack;
class Base_Healthy;

class Soldier_Data : public Base_Data, public IObjectInit, public ISoldierUnit {
public:
    Handle<ISoldierRally> towerPoint;
    Handle<ISoldierTower> tower;
    Handle<Base_Healthy> base_Healthy;
    Handle<Ally_Attack> ally_Attack;

    void Init() override;
    void SetTower(ISoldierRally* rally, ISoldierTower* soldierTower) override;
    Vector3 standPoint() const override;
    void SetStandPoint(Vector3 point) override;

    void Awake() override;

    static void Reflect(Fields<Soldier_Data>& f) { Base_Data::ReflectBase(f); }
};

} // namespace lw
