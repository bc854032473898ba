/*
 * Reads the archers' four ability numbers and hands them, in ability order, to the shared text
 * builder.
 */
#include "data/ArcherDatabase.h"

namespace lw {

std::optional<std::string> ArcherDatabase::GetAbilityDescribe(int index) const {
    // The third value is a speed factor shown as its gain: 1.25 becomes 25, and 1 becomes 0.
    return DescribeAbilityByNumber(
        index, {percentageAbility1, percentageAbility2, (ratioXSpeedAbility3 - 1) * 100, percentageAbility4});
}

void ArcherDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("percentageAbility2", percentageAbility2, 0, 100);
    r.Read("ratioXSpeedAbility3", ratioXSpeedAbility3, 0, 100);
    r.Read("percentageAbility4", percentageAbility4, 0, 100);
}

} // namespace lw
