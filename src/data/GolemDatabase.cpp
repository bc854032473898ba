/*
 * Adjusts the tower's base stats by the abilities bought and fills the same ratios into the
 * ability texts.
 */
#include "data/GolemDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

// The bonuses add up: at skill level 3 both range and damage are scaled. Only the copy changes, so
// repeated calls never compound.
std::unique_ptr<TowerData> GolemDatabase::GetData(TowerLevel level) const {
    std::unique_ptr<TowerData> copy = TowerDatabase::GetData(level);
    if (!copy)
        return nullptr;
    int bought = skillLevel();
    if (bought >= 2)
        copy->range *= ratioRangeAbility2;
    if (bought >= 3)
        copy->damage *= ratioDamageAbility3;
    return copy;
}

std::optional<std::string> GolemDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        return ContentTexts::Get(AbilityDescribeKey(index));
    case 2:
        // The text shows the gain, not the factor: a ratio of 1.25 reads as 25.
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number((ratioRangeAbility2 - 1) * 100)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number((ratioDamageAbility3 - 1) * 100)});
    case 4:
        return ContentTexts::Get(AbilityDescribeKey(index));
    default:
        return std::nullopt;
    }
}

void GolemDatabase::ReadKind(ContentReader& r) {
    r.ReadAbove("ratioRangeAbility2", ratioRangeAbility2, 0, 100);
    r.ReadAbove("ratioDamageAbility3", ratioDamageAbility3, 0, 100);
}

} // namespace lw
