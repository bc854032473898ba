/*
 * Adds the attack numbers to the base stats, which are read first.
 */
#include "data/AttackData.h"

namespace lw {

void AttackData::Read(ContentReader& r) {
    BaseData::Read(r);
    r.Read("damage", damage, 0, kStatMax);
    r.Read("range", range, 0, kReachMax);
    r.Read("rangeExtent", rangeExtent, 0, kReachMax);
    // ReadAbove, unlike Read, is used because 0 itself is not allowed.
    r.ReadAbove("timeAttack", timeAttack, 0, kTimeMax);
}

} // namespace lw
