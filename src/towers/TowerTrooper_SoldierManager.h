#pragma once
// The barracks: keeps its squad of soldiers alive around the point's rally
// point (TowerSoldierSpawner).
//
// Contract
// - Squad size: 2, + countSoldierAbility1 with skill 1, + countSoldierAbility4
//   with skill 4. Respawn period: the level's timeAttack, × ratioRevivalAbility3
//   with skill 3 (seconds of game time).
// - Soldiers: the level's template (TrooperDatabase::GetSoldierSource) with
//   the level's soldier stats (SoldierRecord), maxHp × ratioHealthyAbility2
//   with skill 2.
// Frame loop only.

#include "towers/TowerSoldierSpawner.h"

namespace lw {

class TrooperDatabase;

class TowerTrooper_SoldierManager final : public TowerSoldierSpawner {
public:
    static constexpr int kBaseSoldiers = 2;

    int maxSoldier() const override;
    float timeSpawn() const override;
    const TrooperDatabase* database() const;

    const BaseData* SoldierStats() const override;
    float soldierHealthRatio() const override;

    static void Reflect(Fields<TowerTrooper_SoldierManager>& f) { ReflectSpawner(f); }

protected:
    std::string_view SoldierSourceName(TowerLevel level) const override;
};

} // namespace lw
