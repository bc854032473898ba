/*
 * Loads the numbers of the wizard's four abilities and puts them into the texts that describe
 * those abilities. ReadKind fills the fields from content and GetAbilityDescribe formats the same
 * fields on request, so a text follows whatever was loaded.
 */
#include "data/WizardDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

std::optional<std::string> WizardDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        // The values go in by position (percentage, damage, time), so their order has to agree
        // with the text under this key.
        return ContentTexts::Format(AbilityDescribeKey(index),
                                    {ContentTexts::Number(percentageAbility1), ContentTexts::Number(damageAbility1),
                                     ContentTexts::Number(timeAbility1)});
    case 2:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(timeAbility2)});
    case 3:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Number(timeAbility3)});
    case 4:
        return ContentTexts::Format(AbilityDescribeKey(index),
                                    {ContentTexts::Number(percentageAbility4), ContentTexts::Number(timeAbility4)});
    default:
        // An index outside 1 to 4 has no ability, and nullopt lets the caller tell that from an
        // empty text.
        return std::nullopt;
    }
}

void WizardDatabase::ReadKind(ContentReader& r) {
    // Percentages are on a scale of 0 to 100, not 0 to 1.
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("damageAbility1", damageAbility1, 0, kStatMax);
    r.Read("timeAbility1", timeAbility1, 0, kTimeMax);
    r.Read("timeAbility2", timeAbility2, 0, kTimeMax);
    r.Read("timeAbility3", timeAbility3, 0, kTimeMax);
    r.Read("percentageAbility4", percentageAbility4, 0, 100);
    r.Read("timeAbility4", timeAbility4, 0, kTimeMax);
}

} // namespace lw
