#pragma once
// What the player hears as a whole: one pause for every sound and a master
// volume over every source. The state lives with the process (across scenes
// and backends); a new engine resumes and goes back to full volume.

namespace lw {

class AudioListener {
public:
    // While paused every voice holds its place; sources still read as
    // playing, and sounds started meanwhile wait at their start.
    static bool pause();
    static void SetPause(bool paused);
    // 0..1 (clamped), times every source's own volume.
    static float volume();
    static void SetVolume(float volume);
};

} // namespace lw
