#pragma once
// The voice table the backends share: ids, and each voice's clock as
// IAudioBackend.h describes it. The clock is computed from the time passed
// in (the engine's real time), so nothing needs to tick it.
//
// Ids carry a slot and a generation; a stopped voice's slot is reused with a
// new generation, so an old id never finds a newer voice (of this table or
// any other). Main thread only.

#include "platform/audio/IAudioBackend.h"

#include <cstdint>
#include <vector>

namespace lw {

class AudioVoices {
public:
    struct Voice {
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        // The clock: `position` seconds into the clip at time `since`.
        double position = 0;
        double since = 0;
        // A device channel, for backends that have them.
        int channel = -1;
        bool channelLooping = false;
    };

    AudioVoice Add(const AudioClip& clip, const AudioPlay& play, double now);
    void Remove(AudioVoice id);
    void Clear();
    Voice* Find(AudioVoice id);
    const Voice* Find(AudioVoice id) const;

    AudioVoiceState State(AudioVoice id, double now) const;
    double Position(AudioVoice id, double now) const;
    bool Ended(const Voice& v, double now) const;

    void SetPaused(AudioVoice id, bool paused, double now);
    void SetLoop(AudioVoice id, bool loop, double now);
    void SetPauseAll(bool paused, double now);
    bool pausedAll() const { return m_pausedAll; }

    size_t count() const { return m_count; }
    // Visits every live voice with its id; the visitor may Remove the one it is given.
    template <class F> void ForEach(F&& visit) {
        for (uint32_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].used)
                visit(IdOf(i), m_slots[i].voice);
    }

private:
    struct Slot {
        Voice voice;
        uint32_t generation = 0;
        bool used = false;
    };

    AudioVoice IdOf(uint32_t slot) const { return (uint64_t(m_slots[slot].generation) << 32) | (slot + 1); }
    double Elapsed(const Voice& v, double now) const;
    void Anchor(Voice& v, double now);

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    size_t m_count = 0;
    bool m_pausedAll = false;
};

} // namespace lw
