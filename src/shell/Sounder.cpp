/*
 * Delays a sound through one pending call: OnEnable cancels and replaces it, and Play sets its id
 * back to 0, which stands for none.
 */
#include "shell/Sounder.h"

#include "platform/Random.h"
#include "shell/AudioManager.h"

namespace lw {

void Sounder::OnEnable() {
    if (m_pending)
        CancelInvoke(m_pending);
    m_pending = Invoke([this] { Play(); }, timeDelay);
}

void Sounder::Play() {
    m_pending = 0;
    if (Random::Cosmetic().Range(0, 100) < percentage)
        AudioManager::PlaySoundStatic(soundName);
}

} // namespace lw
