#pragma once
// The label of a slider of the battle's settings board: the slider's value
// divided by max, in the default number format, at every change.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class SpeedValueCatcher final : public Component {
public:
    Handle<Text> text;
    float max = 10;

    void OnValueChanged(float value);

    void Awake() override;

    static void Reflect(Fields<SpeedValueCatcher>& f) {
        f.Field("text", &SpeedValueCatcher::text).Field("max", &SpeedValueCatcher::max);
    }
};

} // namespace lw
