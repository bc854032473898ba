#pragma once
// Where sound goes: a device (the SDL mixer) or nowhere (headless). Sources
// start voices on the backend and steer them by id.
//
// Contract shared by every backend:
// - A voice plays one clip from its start. Its clock runs in real (unscaled)
//   engine time, so a game paused by its time scale still hears its sounds
//   end; a paused voice, and every voice while all are paused, holds its
//   position.
// - A voice that is not looping ends when its clock reaches the clip's
//   length; from then on, and after Stop, its id reads Stopped with position
//   0. Ids are never reused.
// - Turning looping off lets the current pass finish; turning it on before
//   the end keeps the voice going.
// - Volumes are 0..1 and are multiplied by the master volume.
// - There is no fixed number of voices.
// All calls are made on the main thread.

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <string_view>

namespace lw {

// A voice id; 0 is none.
using AudioVoice = uint64_t;

enum class AudioVoiceState { Stopped, Playing, Paused };

struct AudioPlay {
    // The name the game plays the sound under (a sound key); backends that
    // keep a record of plays report it.
    std::string_view key;
    float volume = 1;
    bool loop = false;
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts `clip` on a new voice (paused at 0 while everything is paused).
    virtual AudioVoice Play(const AudioClip& clip, const AudioPlay& play) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetPaused(AudioVoice voice, bool paused) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void SetLoop(AudioVoice voice, bool loop) = 0;
    // A voice paused only by the pause of everything still reads Playing.
    virtual AudioVoiceState State(AudioVoice voice) const = 0;
    // Seconds into the clip's current pass.
    virtual double Position(AudioVoice voice) const = 0;

    virtual void StopAll() = 0;
    virtual void SetPauseAll(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Voices alive now (playing or paused).
    virtual size_t VoiceCount() const = 0;

    // Called once per frame after the game's updates: ended voices are let
    // go and the device is brought up to date.
    virtual void Update() = 0;
};

} // namespace lw
