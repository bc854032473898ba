/*
 * Carries the graphics level from the store to the slider and back. Start loads it into `graphic`,
 * slider changes update only that copy, and OnDisable writes it out if Start has run.
 */
#include "shell/BoardSettingGraphic.h"

#include "data/GameDatas.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

int ClampedGraphic(double value) {
    // NaN would pass through std::clamp and make the int cast undefined, so non-finite values
    // become 2. Otherwise 1.9 gives 1 and -3 gives 0.
    if (!std::isfinite(value))
        return BoardSettingGraphic::kMaxGraphic;
    return int(std::clamp(std::trunc(value), double(BoardSettingGraphic::kMinGraphic),
                          double(BoardSettingGraphic::kMaxGraphic)));
}

} // namespace

void BoardSettingGraphic::Start() {
    graphic = ClampedGraphic(GameDatas::Graphic());
    m_read = true;
    Slider* slider = sliderGraphic.Get();
    if (!slider)
        return;
    slider->SetValueWithoutNotify(float(graphic));
    // The listener holds a handle, not `this`, so a call after the board is gone does nothing.
    Handle<BoardSettingGraphic> self(this);
    slider->onValueChanged.AddListener([self](float value) {
        if (BoardSettingGraphic* b = self.Get())
            b->SliderGraphicValueChanged(value);
    });
}

void BoardSettingGraphic::SliderGraphicValueChanged(float value) {
    graphic = ClampedGraphic(value);
}

void BoardSettingGraphic::OnDisable() {
    if (!m_read)
        return;
    graphic = ClampedGraphic(graphic);
    if (graphic != GameDatas::Graphic())
        GameDatas::SetGraphic(graphic);
}

} // namespace lw
