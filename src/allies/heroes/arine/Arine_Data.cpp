/*
 * Scales the current revival time in place, so repeated calls on the same data compound: 20 at a
 * factor of 0.5 gives 10, then 5.
 */
#include "allies/heroes/arine/Arine_Data.h"

#include "data/ArineDatabase.h"

namespace lw {

void Arine_Data::KitInit() {
    ArineData* arine = current<ArineData>();
    if (arine && IsUnlockedIntrinsic(3))
        arine->timeReborn *= arine->xTimeReborn;
}

} // namespace lw
