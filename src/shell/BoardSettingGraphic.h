#pragma once
// A settings board with a graphics slider besides the volumes.
//
// - When it starts: the slider shows the stored graphics level
//   (GameDatas::Graphic, 0 to 2) and `graphic` takes it; then the board
//   listens to the slider, whose value (truncated, clamped to 0..2) becomes
//   `graphic`.
// - When it is disabled (closed, or its scene left): `graphic` is stored,
//   clamped to 0..2, and only when it differs from the stored level, so a
//   board opened and closed without touching the slider changes nothing
//   (the setter's change event switches the render scale). A board disabled
//   before it ever started stores nothing.
// Frame loop only.

#include "shell/BoardSettingsBase.h"

namespace lw {

class BoardSettingGraphic : public BoardSettingsBase {
public:
    static constexpr int kMinGraphic = 0;
    static constexpr int kMaxGraphic = 2;

    Handle<Slider> sliderGraphic;
    int32_t graphic = kMaxGraphic;

    void SliderGraphicValueChanged(float value);

    void Start() override;
    void OnDisable() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        BoardSettingsBase::ReflectBase(f);
        f.Field("sliderGraphic", &BoardSettingGraphic::sliderGraphic);
    }

private:
    bool m_read = false;
};

} // namespace lw
