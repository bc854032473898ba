/*
 * Records each request in the event log and then passes it to AudioManager, so a request is logged
 * even if nothing ends up playing.
 */
#include "shell/ShellSound.h"

#include "platform/EventLog.h"
#include "platform/audio/AudioClip.h"
#include "shell/AudioManager.h"

#include <string>

namespace lw {

void ShellSound::PlaySound(std::string_view soundKey) {
    // Checked first so that the record and its string copy are not built while logging is off.
    if (EventLog::Enabled())
        EventLog::Record("sound", {{"key", std::string(soundKey)}});
    AudioManager::PlaySoundStatic(soundKey);
}

float ShellSound::PlayMusic(std::string_view musicKey) {
    if (EventLog::Enabled())
        EventLog::Record("music", {{"key", std::string(musicKey)}});
    AudioManager::PlayMusicStatic(musicKey);
    const AudioPackClip* pack = AudioManager::FindPack(musicKey);
    return pack && pack->audioClip ? pack->audioClip->length() : 0.f;
}

void ShellSound::StopMusic() {
    // A null key marks a stop in the log, under the same type as a start.
    if (EventLog::Enabled())
        EventLog::Record("music", {{"key", nullptr}});
    // The cast picks the overload that takes a pack pointer rather than the one that takes a key.
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
}

} // namespace lw
