/*
 * Mirrors the battle's gold into a text by listening to GamePlay_Data; Awake fills in whichever
 * parts the scene left unset.
 */
#include "battle/hud/GoldDisplay.h"

#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>

namespace lw {

void GoldDisplay::Awake() {
    if (!text)
        text = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
    if (!anim)
        anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
}

void GoldDisplay::Start() {
    if (GamePlay_Data* data = GamePlay_Data::Instance(); LW_CHECK(data != nullptr))
        data->onMoneyChanged.Add(this, [this](int gold) {
            Show(gold);
            if (Animator* a = anim.Get())
                a->Play("Pop", 0);
        });
    // The starting amount is written directly, so the counter opens without the animation that the
    // listener plays.
    Show(GamePlay_Data::Money());
}

void GoldDisplay::Show(int gold) {
    if (Text* t = text.Get())
        t->text = std::to_string(gold);
}

} // namespace lw
