/*
 * Mirrors the battle's lives into a text and keeps the last value, so each change can be
 * recognised as a loss or a gain.
 */
#include "battle/hud/HealthyDisplay.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>

namespace lw {

void HealthyDisplay::Awake() {
    if (!text)
        text = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
    if (!anim)
        anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
}

void HealthyDisplay::Start() {
    if (GamePlay_Data* data = GamePlay_Data::Instance(); LW_CHECK(data != nullptr))
        data->onHealthyChanged.Add<&HealthyDisplay::OnHealthyChanged>(this);
    // Seeds the comparison: were it left at 0, a first drop from 20 to 19 would not count as a
    // loss.
    healthy = GamePlay_Data::Healthy();
    if (Text* t = text.Get())
        t->text = std::to_string(healthy);
}

void HealthyDisplay::OnHealthyChanged(int value) {
    // Compare before the old value is overwritten below.
    if (value < healthy)
        BattleServices().PlaySound("healthy_broken");
    healthy = value;
    if (Text* t = text.Get())
        t->text = std::to_string(value);
    if (Animator* a = anim.Get())
        a->Play("Pop", 0);
}

} // namespace lw
