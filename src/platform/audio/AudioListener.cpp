/*
 * Holds the process's one pause flag and master volume, and passes each change to the current
 * backend. The values are stored here as well, so that Audio::SetBackend can hand them to a
 * backend installed later.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Math.h"
#include "platform/audio/Audio.h"

namespace lw {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& AudioListenerState() {
    static ListenerState s;
    return s;
}

} // namespace

bool AudioListener::pause() {
    return AudioListenerState().paused;
}

void AudioListener::SetPause(bool paused) {
    AudioListenerState().paused = paused;
    Audio::Backend().SetPauseAll(paused);
}

float AudioListener::volume() {
    return AudioListenerState().volume;
}

void AudioListener::SetVolume(float volume) {
    AudioListenerState().volume = Mathf::Clamp01(volume);
    Audio::Backend().SetMasterVolume(AudioListenerState().volume);
}

} // namespace lw
