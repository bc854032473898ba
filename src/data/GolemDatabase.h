#pragma once
// The definition of the golem, whose range and damage grow with the abilities bought.

#include "data/TowerDatabase.h"

namespace lw {

class GolemDatabase final : public TowerDatabase {
public:
    float ratioRangeAbility2 = 0;
    float ratioDamageAbility3 = 0;

    std::unique_ptr<TowerData> GetData(TowerLevel level) const override;
    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
