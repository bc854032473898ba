#include "platform/audio/AudioVoices.h"

#include <cmath>

namespace lw {
namespace {

// The engine's clock adds float steps, so a clip of exactly 15 frames may
// read a hair short of its length on the 15th.
constexpr double kEndSlack = 1e-6;

// Generations are drawn from one counter for every table, so that an id kept
// across a change of backend never finds a voice of the new one.
uint32_t AudioVoicesNextGeneration() {
    static uint32_t next = 0;
    return ++next;
}

} // namespace

AudioVoice AudioVoices::Add(const AudioClip& clip, const AudioPlay& play, double now) {
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = uint32_t(m_slots.size());
        m_slots.emplace_back();
        // Every slot may be free at once: room for that now keeps Remove
        // from allocating.
        m_free.reserve(m_slots.capacity());
    }
    Slot& s = m_slots[slot];
    s.used = true;
    s.generation = AudioVoicesNextGeneration();
    s.voice = Voice{};
    s.voice.clip = &clip;
    s.voice.volume = play.volume;
    s.voice.loop = play.loop;
    s.voice.since = now;
    ++m_count;
    return IdOf(slot);
}

void AudioVoices::Remove(AudioVoice id) {
    if (!Find(id))
        return;
    uint32_t slot = uint32_t(id & 0xffffffffu) - 1;
    m_slots[slot].used = false;
    m_free.push_back(slot);
    --m_count;
}

void AudioVoices::Clear() {
    for (uint32_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].used)
            Remove(IdOf(i));
}

AudioVoices::Voice* AudioVoices::Find(AudioVoice id) {
    return const_cast<Voice*>(static_cast<const AudioVoices*>(this)->Find(id));
}

const AudioVoices::Voice* AudioVoices::Find(AudioVoice id) const {
    uint64_t slot = id & 0xffffffffu;
    if (slot == 0 || slot > m_slots.size())
        return nullptr;
    const Slot& s = m_slots[slot - 1];
    return s.used && s.generation == uint32_t(id >> 32) ? &s.voice : nullptr;
}

double AudioVoices::Elapsed(const Voice& v, double now) const {
    bool running = !v.paused && !m_pausedAll;
    return v.position + (running ? std::max(0.0, now - v.since) : 0.0);
}

bool AudioVoices::Ended(const Voice& v, double now) const {
    double length = v.clip->length();
    if (length <= 0)
        return true;
    return !v.loop && Elapsed(v, now) >= length - kEndSlack;
}

AudioVoiceState AudioVoices::State(AudioVoice id, double now) const {
    const Voice* v = Find(id);
    if (!v || Ended(*v, now))
        return AudioVoiceState::Stopped;
    return v->paused ? AudioVoiceState::Paused : AudioVoiceState::Playing;
}

double AudioVoices::Position(AudioVoice id, double now) const {
    const Voice* v = Find(id);
    if (!v || Ended(*v, now))
        return 0;
    double t = Elapsed(*v, now);
    return v->loop ? std::fmod(t, double(v->clip->length())) : t;
}

// Restarts the clock's reckoning from `now`, folded into the current pass.
void AudioVoices::Anchor(Voice& v, double now) {
    double t = Elapsed(v, now);
    double length = v.clip->length();
    v.position = v.loop && length > 0 ? std::fmod(t, length) : t;
    v.since = now;
}

void AudioVoices::SetPaused(AudioVoice id, bool paused, double now) {
    Voice* v = Find(id);
    if (!v || v->paused == paused || Ended(*v, now))
        return;
    Anchor(*v, now);
    v->paused = paused;
}

void AudioVoices::SetLoop(AudioVoice id, bool loop, double now) {
    Voice* v = Find(id);
    if (!v || v->loop == loop || Ended(*v, now))
        return;
    Anchor(*v, now);
    v->loop = loop;
}

void AudioVoices::SetPauseAll(bool paused, double now) {
    if (m_pausedAll == paused)
        return;
    for (Slot& s : m_slots)
        if (s.used && !Ended(s.voice, now))
            Anchor(s.voice, now);
    m_pausedAll = paused;
}

} // namespace lw
