#pragma once
// A sprite (or, without one, a plain rectangle of its colour) drawn over its
// RectTransform's rectangle.
//
// fillMethod other than None shows only `fillAmount` (0..1) of the sprite,
// for bars and radial timers. The per-instance material floats are fields:
// "_EffectAmount" (0 colour .. 1 grey) is effectAmount and
// "_BrightnessAmount" (1 unchanged, lower darker) is brightnessAmount, both
// drawn for real; SetMaterialFloat and GetMaterialFloat reach them by those
// names, and keep any other name's value without drawing it.

#include "platform/render/Graphics.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

class Image : public Graphic {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    float effectAmount = 0;
    float brightnessAmount = 1;

    // Sizes the rectangle to the sprite's natural size (one canvas unit per
    // sprite pixel).
    void SetNativeSize();
    void SetMaterialFloat(std::string_view name, float value);
    float GetMaterialFloat(std::string_view name) const;
    MaterialProps material() const;

    void OnDraw(const UIDrawContext& ctx) override;
    float PreferredSize(int axis, float width) override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Graphic::ReflectBase(f);
        f.Field("sprite", &T::sprite)
            .Field("fillMethod", &T::fillMethod)
            .Field("fillAmount", &T::fillAmount)
            .Field("preserveAspect", &T::preserveAspect)
            .Field("effectAmount", &T::effectAmount)
            .Field("brightnessAmount", &T::brightnessAmount);
    }
    static void Reflect(Fields<Image>& f) { ReflectBase(f); }

private:
    std::vector<std::pair<std::string, float>> m_otherFloats;
};

} // namespace lw
