#pragma once
// The sounds and music that the shell's screens ask for, by the keys of the
// sound packs, played through the AudioManager (nothing plays without one).
// Each request also goes to the event log ({"type":"sound"|"music", ...})
// so that scripted runs show what the screens asked for.
// Frame loop only.

#include <string_view>

namespace lw {

class ShellSound {
public:
    static void PlaySound(std::string_view soundKey);
    // Starts the music of the pack; returns the length in seconds of one
    // pass of its clip (0 when there is no such pack or clip).
    static float PlayMusic(std::string_view musicKey);
    // Fades the music out.
    static void StopMusic();
};

} // namespace lw
