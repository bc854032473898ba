#pragma once
// The definition of the alien base: soldiers of its own per level.

#include "data/TowerDatabase.h"

namespace lw {

class AlienDatabase final : public TowerDatabase {
public:
    int percentageAbility1 = 0;
    float xDamageAbility1 = 0;
    int percentageAbility2 = 0;
    float timeRopeAbility2 = 0;
    float ratioHpAbility3 = 0;
    float ratioDamageAbility4 = 0;
    // Object templates of the soldiers, chosen by level as the stats are.
    std::vector<std::string> soldierSourceNormals;
    std::vector<std::string> soldierSourceBranch1;
    std::vector<std::string> soldierSourceBranch2;

    std::optional<std::string> GetAbilityDescribe(int index) const override;
    // The soldier template of a level; empty (logged) when the triple names none.
    const std::string& GetSoldierSource(TowerLevel level) const;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
