#pragma once
// Shows its slider's value as a whole percentage of the slider's maximum
// ("33%" at 0.333 of 1) in the text on its own object, from the first change
// on. The slider is the nearest one on the object or above it, and its
// maximum is read when the object wakes; a maximum of 0 or less shows "0%".

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class SliderValueCatcher final : public Component {
public:
    Handle<Text> text;
    float max = 1;

    void OnValueChanged(float value);

    void Awake() override;
};

} // namespace lw
