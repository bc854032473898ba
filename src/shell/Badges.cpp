/*
 * Gives the badges counter its balance, read from GameDatas on every call.
 */
#include "shell/Badges.h"

#include "data/GameDatas.h"

namespace lw {

int Badges::Balance() const {
    return GameDatas::Badges();
}

} // namespace lw
