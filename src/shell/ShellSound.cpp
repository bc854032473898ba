#include "shell/ShellSound.h"

#include "platform/EventLog.h"
#include "platform/audio/AudioClip.h"

#include <string>

namespace lw {

void ShellSound::PlaySound(std::string_view soundKey) {
    if (EventLog::Enabled())
        EventLog::Record("sound", {{"key", std::string(soundKey)}});
}

float ShellSound::PlayMusic(std::string_view musicKey) {
    if (EventLog::Enabled())
        EventLog::Record("music", {{"key", std::string(musicKey)}});
    const AudioClip* clip = AudioClip::Load(musicKey);
    return clip ? clip->length() : 0.f;
}

void ShellSound::StopMusic() {
    if (EventLog::Enabled())
        EventLog::Record("music", {{"key", nullptr}});
}

} // namespace lw
