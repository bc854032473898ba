#pragma once
// The definition of the barracks: soldiers that hold the road, more of them and sturdier with the abilities.

#include "data/AttackData.h"
#include "data/TowerDatabase.h"

namespace lw {

class TrooperDatabase final : public TowerDatabase {
public:
    int countSoldierAbility1 = 0;
    float ratioHealthyAbility2 = 0;
    float ratioRevivalAbility3 = 0;
    int countSoldierAbility4 = 0;
    // Object templates of the soldiers, chosen by level as the stats are.
    std::vector<std::string> soldierSourceNormals;
    std::vector<std::string> soldierSourceBranch1;
    std::vector<std::string> soldierSourceBranch2;
    // The soldiers' stats by level, beside their templates.
    std::vector<std::unique_ptr<BaseData>> soldierDataNormals;
    std::vector<std::unique_ptr<BaseData>> soldierDataBranch1;
    std::vector<std::unique_ptr<BaseData>> soldierDataBranch2;

    std::optional<std::string> GetAbilityDescribe(int index) const override;
    // The soldier template of a level; empty (logged) when the triple names none.
    const std::string& GetSoldierSource(TowerLevel level) const;
    // The authored soldier stats of a level (never changed); null (logged)
    // when the triple names none.
    const BaseData* SoldierRecord(TowerLevel level) const;
    // A copy of the soldier's stats at a level; null (logged) when the triple names none.
    std::unique_ptr<AttackData> GetSoldierData(TowerLevel level) const;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
