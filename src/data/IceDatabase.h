#pragma once
// The definition of the ice tower.

#include "data/TowerDatabase.h"

namespace lw {

class IceDatabase final : public TowerDatabase {
public:
    float percentageAbility1 = 0;
    float percentageAbility2 = 0;
    float percentageAbility3 = 0;
    float percentageAbility4 = 0;

    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
