/*
 * Supplies the gem balance from the game data to the counter.
 */
#include "shell/Gem.h"

#include "data/GameDatas.h"

namespace lw {

int Gem::Balance() const {
    return GameDatas::Gem();
}

} // namespace lw
