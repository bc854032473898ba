#pragma once
// The alien tower: keeps 1, 2, then 3 alien soldiers around the point's
// rally point (TowerSoldierSpawner), sharing the point's squad keeper and
// flag with a barracks on the same point.
//
// Contract
// - Squad size: 1 at level 1, 2 at level 2, 3 at level 3 and on every
//   branch node. Respawn period: the level's timeAttack (no skill shortens
//   it).
// - Soldiers: the level's template (AlienDatabase::GetSoldierSource) with
//   the template's own stats (SoldierStats is null), maxHp × (1 +
//   ratioHpAbility3) with skill 3.
// - alienAbilities(): the chance abilities of skills 1, 2 and 4 when bought.
// Frame loop only.

#include "battle/core/IAlienTower.h"
#include "towers/TowerSoldierSpawner.h"

namespace lw {

class AlienDatabase;

class TowerAlien_SoldierManager final : public TowerSoldierSpawner, public IAlienTower {
public:
    static constexpr int kMostSoldiers = 3;

    int maxSoldier() const override;
    float timeSpawn() const override;
    const AlienDatabase* database() const;

    const BaseData* SoldierStats() const override { return nullptr; }
    float soldierHealthRatio() const override;
    AlienAbilities alienAbilities() const override;

    static void Reflect(Fields<TowerAlien_SoldierManager>& f) { ReflectSpawner(f); }

protected:
    std::string_view SoldierSourceName(TowerLevel level) const override;
};

} // namespace lw
