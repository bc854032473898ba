/*
 * Keeps the books of sound playback without making any sound. Calls go on to m_voices together
 * with the current real time wherever a voice's clock matters, so a voice's progress follows from
 * timestamps rather than from a device. Play also records what was started, and Update sweeps out
 * voices whose time has run out.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include "platform/EventLog.h"
#include "platform/Time.h"

namespace lw {

AudioVoice HeadlessAudioBackend::Play(const AudioClip& clip, const AudioPlay& play) {
    AudioVoice id = m_voices.Add(clip, play, Time::realtime());
    std::string_view key = play.key.empty() ? std::string_view(clip.name()) : play.key;
    // The list and the event log are independent: a play can go to both, to one or to neither.
    if (m_keepPlayed)
        m_played.push_back(
            {std::string(key), clip.name(), Time::frameCount(), Time::realtime(), play.volume, play.loop});
    if (EventLog::Enabled())
        EventLog::Record("sound_played", {{"key", key}, {"clip", clip.name()}});
    return id;
}

void HeadlessAudioBackend::Stop(AudioVoice voice) {
    m_voices.Remove(voice);
}

void HeadlessAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    m_voices.SetPaused(voice, paused, Time::realtime());
}

// Volume does not touch the voice's clock, so no time is passed; an id that is not found is
// ignored.
void HeadlessAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (AudioVoices::Voice* v = m_voices.Find(voice))
        v->volume = volume;
}

void HeadlessAudioBackend::SetLoop(AudioVoice voice, bool loop) {
    m_voices.SetLoop(voice, loop, Time::realtime());
}

AudioVoiceState HeadlessAudioBackend::State(AudioVoice voice) const {
    return m_voices.State(voice, Time::realtime());
}

double HeadlessAudioBackend::Position(AudioVoice voice) const {
    return m_voices.Position(voice, Time::realtime());
}

void HeadlessAudioBackend::StopAll() {
    m_voices.Clear();
}

void HeadlessAudioBackend::SetPauseAll(bool paused) {
    m_voices.SetPauseAll(paused, Time::realtime());
}

void HeadlessAudioBackend::Update() {
    // One reading of the time serves the whole sweep, so the voices are judged against the same
    // instant.
    double now = Time::realtime();
    m_voices.ForEach([&](AudioVoice id, AudioVoices::Voice& v) {
        if (m_voices.Ended(v, now))
            m_voices.Remove(id);
    });
}

// The master is applied when asked, so changing it also affects voices already playing: 0.8 under
// a master of 0.5 gives 0.4.
float HeadlessAudioBackend::VolumeOf(AudioVoice voice) const {
    const AudioVoices::Voice* v = m_voices.Find(voice);
    return v ? v->volume * m_master : 0.0f;
}

} // namespace lw
