#pragma once
// A sound player on a scene object: one clip at a time (Play), plus any
// number of one-shots laid over it (PlayOneShot).
//
// - Play starts `clip` from its beginning (again, if it was playing);
//   playOnAwake does so each time the source is enabled. A source with no
//   clip plays nothing.
// - Stop ends the clip and the one-shots and rewinds; Pause and UnPause hold
//   and release them all.
// - isPlaying is true while the clip or a one-shot sounds, false while
//   paused by Pause and once the clip has ended (looping clips never end);
//   the listener's pause (AudioListener) leaves it true. time is the clip's
//   position in seconds in its current pass, 0 when stopped or ended.
// - Changes to volume, mute and loop are heard from the end of the frame's
//   updates (LateUpdate). Turning loop off lets the current pass finish.
// - Disabling the source stops it. Playing a disabled source does nothing.
// Clocks run in real time (IAudioBackend.h): the game's time scale does not
// touch them.

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioBackend.h"

#include <string>
#include <vector>

namespace lw {

class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1; // 0..1
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // The name the game plays the sound under (a sound key), reported with
    // each play of `clip`; empty reports the clip's name.
    std::string key;

    void Play();
    // Plays `oneShot` once at volume × volumeScale, beside whatever plays;
    // reported under `oneShotKey`, else the clip's name.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1, std::string_view oneShotKey = {});
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    float time() const;
    // The backend's voice of the clip (0 for none), for tests and tools.
    AudioVoice voice() const { return m_voice; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Reflect(Fields<AudioSource>& f) {
        f.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("mute", &AudioSource::mute)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("key", &AudioSource::key);
    }

private:
    struct OneShot {
        AudioVoice voice;
        float scale;
    };

    void StartClip();
    float Heard(float scale) const;

    AudioVoice m_voice = 0;
    std::vector<OneShot> m_oneShots;
    float m_appliedVolume = 1;
    bool m_appliedMute = false;
    bool m_appliedLoop = false;
    bool m_paused = false;
};

} // namespace lw
