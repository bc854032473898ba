#pragma once
// The definition of the electric tower, whose range grows with the fourth ability.

#include "data/TowerDatabase.h"

namespace lw {

class ElectricDatabase final : public TowerDatabase {
public:
    float percentageAbility1 = 0;
    float timeElectricShockAbility1 = 0;
    float timeElectricShockAbility2 = 0;
    float intensityElectricShockAbility3 = 0;
    float percentageRangeAbility4 = 0;

    std::unique_ptr<TowerData> GetData(TowerLevel level) const override;
    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
