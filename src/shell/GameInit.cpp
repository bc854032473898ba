/*
 * Gives the platform's clock kFrameRate as the frame rate to aim for.
 */
#include "shell/GameInit.h"

#include "platform/Time.h"

namespace lw {

void GameInit::Init() {
    Time::SetTargetFrameRate(kFrameRate);
}

} // namespace lw
