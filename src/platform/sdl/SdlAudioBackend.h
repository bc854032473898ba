#pragma once
// Sound through SDL2_mixer. Every clip is decoded into a chunk the first
// time it plays (music too: a chunk per track, so that two tracks can cross-
// fade on two channels, which one mixer music stream cannot do). Mixer
// channels are added on demand, so there is no limit on voices.
//
// The voices keep the shared clock of IAudioBackend.h; the mixer follows it:
// a loop turned off is cut when its clock ends the pass, a loop turned on
// after its start goes round again from the start. A clip the mixer cannot
// decode keeps its clock and stays silent (logged once).
//
// Open it after SDL is initialised and install it with Audio::SetBackend;
// put the headless backend back (Audio::SetBackend(nullptr)) before SDL_Quit.

#include "platform/audio/AudioVoices.h"
#include "platform/audio/IAudioBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace lw {

class SdlAudioBackend final : public IAudioBackend {
public:
    // Opens the default output device; null, after a warning, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(int frequency = 44100);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    AudioVoice Play(const AudioClip& clip, const AudioPlay& play) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void SetLoop(AudioVoice voice, bool loop) override;
    AudioVoiceState State(AudioVoice voice) const override;
    double Position(AudioVoice voice) const override;
    void StopAll() override;
    void SetPauseAll(bool paused) override;
    void SetMasterVolume(float volume) override;
    size_t VoiceCount() const override { return m_voices.count(); }
    void Update() override;

    // Mixer channels allocated so far (they only grow).
    int channelCount() const { return int(m_channelVoice.size()); }

private:
    SdlAudioBackend() = default;

    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int FreeChannel();
    void Release(AudioVoices::Voice& v, bool halt);
    void ApplyVolume(const AudioVoices::Voice& v) const;

    AudioVoices m_voices;
    // The voice that owns each mixer channel (0: free once it falls silent).
    std::vector<AudioVoice> m_channelVoice;
    std::unordered_map<const AudioClip*, Mix_Chunk*> m_chunks;
    float m_master = 1;
};

} // namespace lw
