/*
 * Supplies the crystal balance to the shared counter, read afresh on each call.
 */
#include "shell/Crystal.h"

#include "data/GameDatas.h"

namespace lw {

int Crystal::Balance() const {
    return GameDatas::Crystal();
}

} // namespace lw
