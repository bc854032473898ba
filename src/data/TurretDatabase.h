/*
 * Extends the shared tower definition with the numbers behind the turret's first three abilities,
 * which ReadKind loads and GetAbilityDescribe puts into the texts.
 */
#pragma once
// The definition of the cannon turret.

#include "data/TowerDatabase.h"

namespace lw {

class TurretDatabase final : public TowerDatabase {
public:
    float percentageAbility1 = 0;
    float ratioDamageAbility1 = 0;
    float ratioRangeExplosiveAbility2 = 0;
    float percentageStunAbility3 = 0;
    float timeStunAbility3 = 0;

    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
