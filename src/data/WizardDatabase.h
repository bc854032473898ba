/*
 * Holds the numbers of the wizard's four abilities as plain fields that start at 0, and overrides
 * the tower hooks that read and describe them.
 */
#pragma once
// The definition of the wizards.

#include "data/TowerDatabase.h"

namespace lw {

class WizardDatabase final : public TowerDatabase {
public:
    float percentageAbility1 = 0;
    float damageAbility1 = 0;
    float timeAbility1 = 0;
    float timeAbility2 = 0;
    float timeAbility3 = 0;
    float percentageAbility4 = 0;
    float timeAbility4 = 0;

    std::optional<std::string> GetAbilityDescribe(int index) const override;

protected:
    void ReadKind(ContentReader& r) override;
};

} // namespace lw
