/*
 * Drives the backend voices of one scene object: one for `clip`, and a list for the one-shots,
 * each with its own scale. Starting, stopping and pausing reach the backend at once. Edits to
 * volume, mute and loop wait for LateUpdate, which compares the fields with the values last
 * applied.
 */
#include "platform/audio/AudioSource.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/audio/Audio.h"

namespace lw {

// Only the source's volume is clamped, and before scaling: volume 1.5 at scale 0.5 gives 0.5.
float AudioSource::Heard(float scale) const {
    return mute ? 0.0f : Mathf::Clamp01(volume) * scale;
}

void AudioSource::Awake() {
    m_oneShots.reserve(4);
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        StartClip();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        LW_LOG_WARN("a disabled audio source cannot play (" + gameObject()->Path() + ")");
        return;
    }
    StartClip();
}

void AudioSource::StartClip() {
    IAudioBackend& backend = Audio::Backend();
    if (m_voice)
        backend.Stop(m_voice);
    m_voice = 0;
    // m_paused covers the clip and the one-shots together, so a restart releases the held
    // one-shots too. With the flag cleared and them still held, UnPause would return early and
    // never free them.
    if (m_paused) {
        m_paused = false;
        for (const OneShot& s : m_oneShots)
            backend.SetPaused(s.voice, false);
    }
    m_appliedVolume = volume;
    m_appliedMute = mute;
    m_appliedLoop = loop;
    if (!clip)
        return;
    AudioPlay play;
    play.key = key;
    play.volume = Heard(1);
    play.loop = loop;
    m_voice = backend.Play(*clip, play);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale, std::string_view oneShotKey) {
    if (!isActiveAndEnabled()) {
        LW_LOG_WARN("a disabled audio source cannot play (" + gameObject()->Path() + ")");
        return;
    }
    if (!oneShot)
        return;
    IAudioBackend& backend = Audio::Backend();
    // Ended one-shots leave first, so the list stays as long as what sounds.
    std::erase_if(m_oneShots, [&](const OneShot& s) { return backend.State(s.voice) == AudioVoiceState::Stopped; });
    AudioPlay play;
    play.key = oneShotKey;
    play.volume = Heard(volumeScale);
    // Voice 0 means none, so there is nothing to track.
    if (AudioVoice v = backend.Play(*oneShot, play))
        m_oneShots.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    IAudioBackend& backend = Audio::Backend();
    if (m_voice)
        backend.Stop(m_voice);
    m_voice = 0;
    for (const OneShot& s : m_oneShots)
        backend.Stop(s.voice);
    m_oneShots.clear();
    // Cleared so that a later Pause is not taken for a repeat and ignored.
    m_paused = false;
}

void AudioSource::Pause() {
    if (m_paused)
        return;
    m_paused = true;
    IAudioBackend& backend = Audio::Backend();
    backend.SetPaused(m_voice, true);
    for (const OneShot& s : m_oneShots)
        backend.SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!m_paused)
        return;
    m_paused = false;
    IAudioBackend& backend = Audio::Backend();
    backend.SetPaused(m_voice, false);
    for (const OneShot& s : m_oneShots)
        backend.SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    const IAudioBackend& backend = Audio::Backend();
    if (backend.State(m_voice) == AudioVoiceState::Playing)
        return true;
    for (const OneShot& s : m_oneShots)
        if (backend.State(s.voice) == AudioVoiceState::Playing)
            return true;
    return false;
}

float AudioSource::time() const {
    return float(Audio::Backend().Position(m_voice));
}

void AudioSource::LateUpdate() {
    // The applied values may go stale here while nothing sounds. The next one-shot is then just
    // sent its volume once more.
    if (!m_voice && m_oneShots.empty())
        return;
    IAudioBackend& backend = Audio::Backend();
    bool volumeChanged = volume != m_appliedVolume || mute != m_appliedMute;
    if (m_voice) {
        // An ended clip's id is dropped here, while ended one-shots stay listed until the next
        // PlayOneShot or Stop.
        if (backend.State(m_voice) == AudioVoiceState::Stopped) {
            m_voice = 0;
        } else {
            if (volumeChanged)
                backend.SetVolume(m_voice, Heard(1));
            if (loop != m_appliedLoop)
                backend.SetLoop(m_voice, loop);
        }
    }
    // Each level is worked out again from the one-shot's own scale: volume 0.8 at scale 0.5 gives
    // 0.4.
    if (volumeChanged)
        for (const OneShot& s : m_oneShots)
            backend.SetVolume(s.voice, Heard(s.scale));
    // Recorded last, since the clip and the one-shots are both judged against the old values.
    m_appliedVolume = volume;
    m_appliedMute = mute;
    m_appliedLoop = loop;
}

} // namespace lw
