/*
 * Plays clips on SDL_mixer channels while m_voices keeps the timing and state of the voices by the
 * real-time clock. Play registers a voice, finds or decodes its chunk and binds it to a channel;
 * the voice's channel and m_channelVoice hold that binding from both sides and must change
 * together. State and Position ask only the clock, so a voice without a channel still runs its
 * course. Update must run regularly to remove ended voices, free their channels and restart late
 * loops.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace lw {
namespace {

constexpr int kFirstChannels = 16;

// Rounds to the nearest mixer step: with a maximum of 128, a volume of 0.5 gives 64. Values
// outside 0 to 1 are clamped first.
int MixVolume(float v) {
    return int(Mathf::Clamp01(v) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int frequency) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LW_LOG_WARN(std::string("no sound: SDL audio cannot start: ") + SDL_GetError());
        return nullptr;
    }
    // Mix_Init returns the formats it loaded. A missing OGG decoder only warns, because other
    // formats may still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        LW_LOG_WARN(std::string("OGG clips will stay silent: ") + Mix_GetError());
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LW_LOG_WARN(std::string("no sound: the audio device cannot be opened: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // The mixer reports how many channels it really allocated, so the table matches its channel
    // count; 0 marks a channel without an owner.
    backend->m_channelVoice.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // SDL may already be down when the process ends without putting the
    // headless backend back; then the device went with it.
    bool live = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    // Playback stops before the chunks it reads are freed below.
    if (live)
        Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    if (live) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A failed decode is stored as null too, so the file is not tried again and the warning appears
// once per clip.
Mix_Chunk* SdlAudioBackend::ChunkOf(const AudioClip& clip) {
    auto it = m_chunks.find(&clip);
    if (it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
    if (!chunk)
        LW_LOG_WARN("sound clip " + clip.path() + " cannot be decoded; it stays silent: " + Mix_GetError());
    m_chunks.emplace(&clip, chunk);
    return chunk;
}

// A channel is free only when no voice owns it and it is silent, since a released one may still be
// playing its last samples. When none is free the count doubles, say from 16 to 32, and the first
// new index, 16, is returned; -1 means the mixer could not grow.
int SdlAudioBackend::FreeChannel() {
    int n = int(m_channelVoice.size());
    for (int c = 0; c < n; ++c)
        if (m_channelVoice[size_t(c)] == 0 && !Mix_Playing(c))
            return c;
    int grown = Mix_AllocateChannels(std::max(kFirstChannels, n * 2));
    if (grown <= n) {
        LW_LOG_ERROR("the mixer cannot add channels; a sound stays silent");
        return -1;
    }
    m_channelVoice.resize(size_t(grown), 0);
    return n;
}

void SdlAudioBackend::ApplyVolume(const AudioVoices::Voice& v) const {
    if (v.channel >= 0)
        Mix_Volume(v.channel, MixVolume(v.volume * m_master));
}

// Clears both sides of the binding; a second call does nothing. Without a halt the sound plays
// out, and FreeChannel passes over the channel until it is silent.
void SdlAudioBackend::Release(AudioVoices::Voice& v, bool halt) {
    if (v.channel < 0)
        return;
    if (halt)
        Mix_HaltChannel(v.channel);
    m_channelVoice[size_t(v.channel)] = 0;
    v.channel = -1;
}

AudioVoice SdlAudioBackend::Play(const AudioClip& clip, const AudioPlay& play) {
    // The voice is added before anything can fail, so every return below hands back an id whose
    // clock is already running.
    AudioVoice id = m_voices.Add(clip, play, Time::realtime());
    AudioVoices::Voice& v = *m_voices.Find(id);
    Mix_Chunk* chunk = ChunkOf(clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0)
        return id;
    // A mixer channel keeps its volume between sounds, so it is set before the start, or the first
    // samples could play at the previous voice's level.
    Mix_Volume(channel, MixVolume(play.volume * m_master));
    if (Mix_PlayChannel(channel, chunk, play.loop ? -1 : 0) < 0) {
        LW_LOG_WARN("sound clip " + clip.path() + " cannot start: " + Mix_GetError());
        return id;
    }
    // A voice started during a global pause must wait on its channel too.
    if (m_voices.pausedAll())
        Mix_Pause(channel);
    v.channel = channel;
    v.channelLooping = play.loop;
    m_channelVoice[size_t(channel)] = id;
    return id;
}

void SdlAudioBackend::Stop(AudioVoice voice) {
    if (AudioVoices::Voice* v = m_voices.Find(voice)) {
        Release(*v, true);
        m_voices.Remove(voice);
    }
}

// A voice's own pause and the global pause are separate; the channel resumes only when neither
// holds.
void SdlAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    m_voices.SetPaused(voice, paused, Time::realtime());
    AudioVoices::Voice* v = m_voices.Find(voice);
    if (!v || v->channel < 0)
        return;
    if (paused)
        Mix_Pause(v->channel);
    else if (!m_voices.pausedAll())
        Mix_Resume(v->channel);
}

void SdlAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (AudioVoices::Voice* v = m_voices.Find(voice)) {
        v->volume = volume;
        ApplyVolume(*v);
    }
}

void SdlAudioBackend::SetLoop(AudioVoice voice, bool loop) {
    // The mixer cannot change a playing channel's loops; Update follows the clock.
    m_voices.SetLoop(voice, loop, Time::realtime());
}

AudioVoiceState SdlAudioBackend::State(AudioVoice voice) const {
    return m_voices.State(voice, Time::realtime());
}

double SdlAudioBackend::Position(AudioVoice voice) const {
    return m_voices.Position(voice, Time::realtime());
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(m_channelVoice.begin(), m_channelVoice.end(), 0);
    m_voices.Clear();
}

void SdlAudioBackend::SetPauseAll(bool paused) {
    m_voices.SetPauseAll(paused, Time::realtime());
    m_voices.ForEach([&](AudioVoice, AudioVoices::Voice& v) {
        if (v.channel < 0)
            return;
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    });
}

// Channels hold the product of voice and master volume, so each bound voice has to be applied
// again.
void SdlAudioBackend::SetMasterVolume(float volume) {
    m_master = Mathf::Clamp01(volume);
    m_voices.ForEach([&](AudioVoice, AudioVoices::Voice& v) { ApplyVolume(v); });
}

void SdlAudioBackend::Update() {
    double now = Time::realtime();
    m_voices.ForEach([&](AudioVoice id, AudioVoices::Voice& v) {
        if (m_voices.Ended(v, now)) {
            // A pass that ends by itself is left to fade out its last samples.
            Release(v, v.channelLooping);
            // This removes the voice being visited, so ForEach must tolerate that, and v must not
            // be touched afterwards.
            m_voices.Remove(id);
            return;
        }
        bool running = !v.paused && !m_voices.pausedAll();
        // The channel was started for a single pass, so once it falls silent it is played again
        // with endless loops. If the start fails, channelLooping stays false and the next Update
        // tries again.
        if (v.channel >= 0 && running && v.loop && !v.channelLooping && !Mix_Playing(v.channel)) {
            auto it = m_chunks.find(v.clip);
            if (it != m_chunks.end() && it->second && Mix_PlayChannel(v.channel, it->second, -1) >= 0)
                v.channelLooping = true;
        }
    });
}

} // namespace lw
