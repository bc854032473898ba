/*
 * Asks the shell's sound player for the menu clip on start.
 */
#include "shell/GameMenu_SoundTracks.h"

#include "shell/ShellSound.h"

namespace lw {

void GameMenu_SoundTracks::Start() {
    ShellSound::PlayMusic(kMusic);
}

} // namespace lw
