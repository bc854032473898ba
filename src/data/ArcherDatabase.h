/*
 * Holds the four ability numbers that content fills and the ability texts show.
 */
#pragma once
// The definition of the archers.

#include "data/TowerDatabase.h"

namespace lw {

class ArcherDatabase final : public TowerDatabase {
public:
    float percentageAbility1 = 0;
    float percentageAbility2 = 0;
    // A factor, where the other three are percentages from 0 to 100.
    float ratioXSpeedAbility3 = 0;
    float percentageAbility4 = 0;

    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
