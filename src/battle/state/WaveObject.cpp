/*
 * Fills the banner from the battle's current wave each time it is enabled, then lets a coroutine
 * switch the object off again.
 */
#include "battle/state/WaveObject.h"

#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"

namespace lw {

std::string WaveObject::TextFor(int wave, int maxWave) {
    // Wave 3 of 10 gives "Wave 3/10"; wave 10, or one beyond it, gives "Last wave".
    if (wave >= maxWave)
        return "Last wave";
    return "Wave " + std::to_string(wave) + "/" + std::to_string(maxWave);
}

void WaveObject::Awake() {
    if (!waveText)
        waveText = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
}

void WaveObject::SetWave(int wave, int maxWave) {
    if (Text* t = waveText.Get())
        t->text = TextFor(wave, maxWave);
}

void WaveObject::OnEnable() {
    SetWave(GamePlay_Data::WaveCurrent(), GamePlay_Data::MaxWave());
    // A showTime of 0 or less starts no coroutine, so the banner stays.
    if (showTime > 0)
        StartCoroutine(IEHide());
}

Routine WaveObject::IEHide() {
    co_await WaitForSecondsRealtime{showTime};
    gameObject()->SetActive(false);
}

} // namespace lw
