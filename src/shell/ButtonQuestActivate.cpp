/*
 * Answers the visibility test from the current stage alone, keeping no state.
 */
#include "shell/ButtonQuestActivate.h"

#include "data/GameDatas.h"

namespace lw {

bool ButtonQuestActivate::activate() const {
    return GameDatas::StageCurrent() > 4;
}

} // namespace lw
