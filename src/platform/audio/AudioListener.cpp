#include "platform/audio/AudioListener.h"

#include "platform/Math.h"
#include "platform/audio/Audio.h"

namespace lw {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& State() {
    static ListenerState s;
    return s;
}

} // namespace

bool AudioListener::pause() {
    return State().paused;
}

void AudioListener::SetPause(bool paused) {
    State().paused = paused;
    Audio::Backend().SetPauseAll(paused);
}

float AudioListener::volume() {
    return State().volume;
}

void AudioListener::SetVolume(float volume) {
    State().volume = Mathf::Clamp01(volume);
    Audio::Backend().SetMasterVolume(State().volume);
}

} // namespace lw
