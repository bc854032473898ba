/*
 * Writes a parent slider's value into a text label whenever the slider changes.
 */
#include "battle/hud/SpeedValueCatcher.h"

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "shell/Extensions.h"

namespace lw {

void SpeedValueCatcher::Awake() {
    // A label already set through the field is kept.
    if (!text)
        text = Handle<Text>(gameObject()->GetComponent<Text>());
    if (Slider* slider = gameObject()->GetComponentInParent<Slider>()) {
        Handle<SpeedValueCatcher> self(this);
        slider->onValueChanged.AddListener([self](float v) {
            if (SpeedValueCatcher* c = self.Get())
                c->OnValueChanged(v);
        });
    }
}

void SpeedValueCatcher::OnValueChanged(float value) {
    // With max 10, a value of 15 is formatted as 1.5. A max of 0 passes the raw value, avoiding a
    // division by zero.
    if (Text* t = text.Get())
        t->text = Extensions::FloatText(max != 0 ? value / max : value);
}

} // namespace lw
