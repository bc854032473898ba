/*
 * Keeps the HUD's wave label current. Start subscribes to the battle data's wave changes and then
 * writes the present values once, so a wave set before the subscription still shows.
 */
#include "battle/hud/WaveDisplay.h"

#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

std::string WaveDisplay::TextFor(int wave, int maxWave) {
    // (2, 5) gives "2/5" and (5, 5) gives "Last wave"; (0, 0) also lands in this branch and gives
    // "***", while (0, 5) gives "0/5".
    if (wave >= maxWave)
        return wave != 0 ? "Last wave" : "***";
    return std::to_string(wave) + "/" + std::to_string(maxWave);
}

void WaveDisplay::Awake() {
    if (!text)
        text = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
}

void WaveDisplay::Start() {
    if (Text* t = text.Get())
        t->text = "***";
    if (GamePlay_Data* data = GamePlay_Data::Instance(); LW_CHECK(data != nullptr))
        data->onWaveChanged.Add(this, [this](int wave, int maxWave) {
            if (Text* t = text.Get())
                t->text = TextFor(wave, maxWave);
        });
    if (Text* t = text.Get())
        t->text = TextFor(GamePlay_Data::WaveCurrent(), GamePlay_Data::MaxWave());
}

} // namespace lw
