/*
 * Stops the previous routine before starting another, so an old timer cannot cut the new music
 * short.
 */
#include "shell/GameStart_SoundTracks.h"

#include "shell/ShellSound.h"

namespace lw {

void GameStart_SoundTracks::PlayMusic() {
    StopCoroutine(m_music);
    m_music = StartCoroutine(IEMusic());
}

void GameStart_SoundTracks::Stop() {
    StopCoroutine(m_music);
    ShellSound::StopMusic();
}

Routine GameStart_SoundTracks::IEMusic() {
    float length = ShellSound::PlayMusic(packClip);
    // A 40 s clip, for example, is stopped after 120 s.
    co_await WaitForSecondsRealtime{length * 3};
    ShellSound::StopMusic();
}

} // namespace lw
