/*
 * Awake finds the text and the slider and subscribes to the slider; each change then rewrites the
 * text. With no slider there is no subscription, and the text keeps its template content.
 */
#include "shell/SliderValueCatcher.h"

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"

#include <cmath>
#include <string>

namespace lw {

void SliderValueCatcher::Awake() {
    text = Handle<Text>(gameObject()->GetComponent<Text>());
    Slider* slider = gameObject()->GetComponentInParent<Slider>(true);
    if (!slider)
        return;
    max = slider->maxValue;
    // The slider keeps the listener, so it holds a handle that turns null once this component is
    // gone.
    Handle<SliderValueCatcher> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (SliderValueCatcher* c = self.Get())
            c->OnValueChanged(v);
    });
}

void SliderValueCatcher::OnValueChanged(float value) {
    Text* t = text.Get();
    if (!t)
        return;
    // A value of 5 with a maximum of 8 gives 62.5, shown as "62%". Testing `max` first avoids a
    // division by zero.
    float percent = max > 0 ? value / max * 100 : 0;
    // Truncated, as a whole number; a value outside any int shows as 0.
    int whole = std::isfinite(percent) && std::fabs(percent) < 2e9f ? int(percent) : 0;
    t->text = std::to_string(whole) + "%";
}

} // namespace lw
