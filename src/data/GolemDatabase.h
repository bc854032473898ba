#pragma once
// The definition of the golem, whose range and damage grow with the abilities
// bought: × ratioRangeAbility2 from the second, × ratioDamageAbility3 from the
// third. Each ratio is above 0 (0 would leave the tower no reach or no
// damage; the load refuses it); an absent one is 1, no change.

#include "data/TowerDatabase.h"

namespace lw {

class GolemDatabase final : public TowerDatabase {
public:
    float ratioRangeAbility2 = 1;
    float ratioDamageAbility3 = 1;

    std::unique_ptr<TowerData> GetData(TowerLevel level) const override;
    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
