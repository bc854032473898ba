/*
 * Reads the stats shared by the record kinds; their overrides call this first.
 */
#include "data/BaseData.h"

namespace lw {

void BaseData::Read(ContentReader& r) {
    r.Read("maxHp", maxHp, 0, kStatMax);
    r.Read("speedMovement", speedMovement, 0, kSpeedMax);
}

} // namespace lw
