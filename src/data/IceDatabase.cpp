/*
 * Reads the ice tower's four ability percentages, each bounded to 0 to 100, and hands them in
 * ability order to the shared describer, which builds the text for the requested number.
 */
#include "data/IceDatabase.h"

namespace lw {

std::optional<std::string> IceDatabase::GetAbilityDescribe(int index) const {
    return DescribeAbilityByNumber(index,
                                   {percentageAbility1, percentageAbility2, percentageAbility3, percentageAbility4});
}

void IceDatabase::ReadKind(ContentReader& r) {
    r.Read("percentageAbility1", percentageAbility1, 0, 100);
    r.Read("percentageAbility2", percentageAbility2, 0, 100);
    r.Read("percentageAbility3", percentageAbility3, 0, 100);
    r.Read("percentageAbility4", percentageAbility4, 0, 100);
}

} // namespace lw
