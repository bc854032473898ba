#pragma once
// The backend without a device: plays nothing, keeps every voice's clock
// (IAudioBackend.h) so that sources end when their clips would, and records
// every play, in the game's event log as
//   {"type":"sound_played","key":"collect_coin","clip":"coin"}
// and in a list that tests read.

#include "platform/audio/AudioVoices.h"
#include "platform/audio/IAudioBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

struct PlayedSound {
    std::string key;  // the key it was played under, else the clip's name
    std::string clip; // the clip's name
    uint64_t frame = 0;
    double realtime = 0;
    float volume = 1;
    bool loop = false;
};

class HeadlessAudioBackend final : public IAudioBackend {
public:
    AudioVoice Play(const AudioClip& clip, const AudioPlay& play) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void SetLoop(AudioVoice voice, bool loop) override;
    AudioVoiceState State(AudioVoice voice) const override;
    double Position(AudioVoice voice) const override;
    void StopAll() override;
    void SetPauseAll(bool paused) override;
    void SetMasterVolume(float volume) override { m_master = volume; }
    size_t VoiceCount() const override { return m_voices.count(); }
    void Update() override;

    // Every play since the engine was made (or the list was cleared), in
    // order, while plays are kept (the default, for tests); a run that has
    // the event log keeps none, so that a long run does not grow the list.
    const std::vector<PlayedSound>& Played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }
    void SetKeepPlayed(bool keep) {
        m_keepPlayed = keep;
        if (!keep)
            m_played = {};
    }
    // The volume a voice would sound at (its own times the master), 0 for none.
    float VolumeOf(AudioVoice voice) const;

private:
    AudioVoices m_voices;
    std::vector<PlayedSound> m_played;
    bool m_keepPlayed = true;
    float m_master = 1;
};

} // namespace lw
