#include "battle/hud/HealthyDisplay.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

void HealthyDisplay::Awake() {
    if (!text)
        text = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
    if (!anim)
        anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
}

void HealthyDisplay::Start() {
    Handle<HealthyDisplay> self(this);
    GamePlay_Data::AddHealthyChanged([self](int value) {
        if (HealthyDisplay* d = self.Get())
            d->OnHealthyChanged(value);
    });
    healthy = GamePlay_Data::Healthy();
    if (Text* t = text.Get())
        t->text = std::to_string(healthy);
}

void HealthyDisplay::OnHealthyChanged(int value) {
    if (value < healthy)
        BattleServices().PlaySound("healthy_broken");
    healthy = value;
    if (Text* t = text.Get())
        t->text = std::to_string(value);
    if (Animator* a = anim.Get())
        a->Play("Pop", 0);
}

} // namespace lw
