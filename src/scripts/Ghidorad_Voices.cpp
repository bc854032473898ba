/*
 * Runs one endless routine from Start that waits before each sound, so no roar plays at once.
 */
#include "scripts/Ghidorad_Voices.h"

#include "platform/Random.h"
#include "shell/AudioManager.h"

namespace lw {

void Ghidorad_Voices::Start() {
    StartCoroutine(IEVoice());
}

Routine Ghidorad_Voices::IEVoice() {
    for (;;) {
        co_await WaitForSeconds{Random::Cosmetic().Range(kMinWait, kMaxWait)};
        AudioManager::PlaySoundStatic(voice);
    }
}

} // namespace lw
