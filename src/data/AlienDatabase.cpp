/*
 * Reads the alien base's ability numbers and soldier template names from content, then serves them
 * as ability texts and per-level names. Ability indexes start at 1. Chances are stored in percent
 * and shown unscaled, while factors and ratios are multiplied by 100 for the text.
 */
#include "data/AlienDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

std::optional<std::string> AlienDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        // The chance goes in as it is; a damage factor of 1.5 is shown as 150.
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Whole(percentageAbility1),
                                                                ContentTexts::Number(xDamageAbility1 * 100)});
    case 2:
        return ContentTexts::Format(AbilityDescribeKey(index),
                                    {ContentTexts::Whole(percentageAbility2), ContentTexts::Number(timeRopeAbility2)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(ratioHpAbility3 * 100)});
    case 4:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(ratioDamageAbility4 * 100)});
    default:
        // An index outside 1 to 4 has no text, which the caller can tell from an empty one.
        return std::nullopt;
    }
}

const std::string& AlienDatabase::GetSoldierSource(TowerLevel level) const {
    // A reference, so that a respawn copies no name.
    static const std::string kNone;
    const std::string* s =
        Select(level, soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2, "soldier template");
    // The fallback is static because the caller receives a reference that must outlive this call.
    return s ? *s : kNone;
}

void AlienDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("xDamageAbility1", xDamageAbility1, 0, 100);
    r.Read("percentageAbility2", percentageAbility2, 0, 100);
    r.Read("timeRopeAbility2", timeRopeAbility2, 0, kTimeMax);
    // The limit of 100 applies to the ratio, not to a percentage: 0.25 in content is shown as 25.
    r.Read("ratioHpAbility3", ratioHpAbility3, 0, 100);
    r.Read("ratioDamageAbility4", ratioDamageAbility4, 0, 100);
    r.ReadNames("soldierSourceNormals", soldierSourceNormals);
    r.ReadNames("soldierSourceBranch1", soldierSourceBranch1);
    r.ReadNames("soldierSourceBranch2", soldierSourceBranch2);
}

} // namespace lw
