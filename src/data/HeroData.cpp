/*
 * Loads the inherited attack values first, then three hero times, each limited to kTimeMax.
 */
#include "data/HeroData.h"

namespace lw {

void HeroData::Read(ContentReader& r) {
    AttackData::Read(r);
    r.Read("timeReborn", timeReborn, 0, kTimeMax);
    r.Read("timeMainSkill", timeMainSkill, 0, kTimeMax);
    r.Read("timeLoadMainSkill", timeLoadMainSkill, 0, kTimeMax);
}

} // namespace lw
