#pragma once
// The sounds and music that the shell's screens ask for, by key. Each
// request goes to the event log ({"type":"sound"|"music", ...}) so that
// scripted runs show it; the audio manager plays them.
// Frame loop only.

#include <string_view>

namespace lw {

class ShellSound {
public:
    static void PlaySound(std::string_view soundKey);
    // Starts the music; returns the length in seconds of one pass of the
    // clip named `musicKey` (0 when there is no such clip).
    static float PlayMusic(std::string_view musicKey);
    // Fades the music out.
    static void StopMusic();
};

} // namespace lw
