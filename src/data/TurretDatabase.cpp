/*
 * Fills the turret's ability texts with its own numbers and reads those numbers from content. The
 * count and scaling of the numbers differ by ability, so each has its own case instead of going
 * through DescribeAbilityByNumber.
 */
#include "data/TurretDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

std::optional<std::string> TurretDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        // The percentage is shown as authored, while the ratio is scaled: 0.5 becomes 50.
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageAbility1),
                                                                ContentTexts::Number(ratioDamageAbility1 * 100)});
    case 2:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(ratioRangeExplosiveAbility2)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageStunAbility3),
                                                                ContentTexts::Number(timeStunAbility3)});
    case 4:
        // This text takes no number, so it is looked up and not formatted.
        return ContentTexts::Get(AbilityDescribeKey(index));
    default:
        return std::nullopt;
    }
}

void TurretDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("ratioDamageAbility1", ratioDamageAbility1, 0, 100);
    r.Read("ratioRangeExplosiveAbility2", ratioRangeExplosiveAbility2, 0, 100);
    r.Read("percentageStunAbility3", percentageStunAbility3, 0, 100);
    r.Read("timeStunAbility3", timeStunAbility3, 0, kTimeMax);
}

} // namespace lw
