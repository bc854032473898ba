/*
 * Adds the figures of four abilities to the common tower definition; ReadKind loads them and
 * GetAbilityDescribe puts them into the texts. Only the fourth changes stats here, as GetData
 * widens the range of the record from the base class.
 */
#include "data/ElectricDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

std::unique_ptr<TowerData> ElectricDatabase::GetData(TowerLevel level) const {
    std::unique_ptr<TowerData> copy = TowerDatabase::GetData(level);
    if (!copy)
        return nullptr;
    // The bonus needs skill level 4 or more. A percentage of 20 gives the factor 1.2, so a range
    // of 5 becomes 6.
    if (skillLevel() >= 4)
        copy->range *= 1 + percentageRangeAbility4 / 100;
    return copy;
}

std::optional<std::string> ElectricDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageAbility1),
                                                                ContentTexts::Number(timeElectricShockAbility1)});
    case 2:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(timeElectricShockAbility2)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(intensityElectricShockAbility3)});
    case 4:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageRangeAbility4)});
    // An empty result tells the caller that there is no such ability, unlike a text that is empty.
    default:
        return std::nullopt;
    }
}

void ElectricDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("timeElectricShockAbility1", timeElectricShockAbility1, 0, kTimeMax);
    r.Read("timeElectricShockAbility2", timeElectricShockAbility2, 0, kTimeMax);
    r.Read("intensityElectricShockAbility3", intensityElectricShockAbility3, 0, 100);
    r.Read("percentageRangeAbility4", percentageRangeAbility4, 0, 100);
}

} // namespace lw
