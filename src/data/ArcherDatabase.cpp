#include "data/ArcherDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

std::optional<std::string> ArcherDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageAbility1)});
    case 2:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageAbility2)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number((ratioXSpeedAbility3 - 1) * 100)});
    case 4:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(percentageAbility4)});
    default:
        return std::nullopt;
    }
}

void ArcherDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("percentageAbility2", percentageAbility2, 0, 100);
    r.Read("ratioXSpeedAbility3", ratioXSpeedAbility3, 0, 100);
    r.Read("percentageAbility4", percentageAbility4, 0, 100);
}

} // namespace lw
