/*
 * Compares the current stage with `stage` inclusively: with 3, stage 3 already passes.
 */
#include "shell/ButtonStageActivate.h"

#include "data/GameDatas.h"

namespace lw {

bool ButtonStageActivate::activate() const {
    return GameDatas::StageCurrent() >= stage;
}

} // namespace lw
