#pragma once
// A UI image with material values of its own: screens grey locked buttons
// out with "_EffectAmount" (0 colour, 1 grey) and dim or light them with
// "_BrightnessAmount" (1 unchanged). Every Image already keeps its material
// values per image, so a change touches this image only.
//
// The image is the one on the same object, found on first use; without
// one, setting does nothing and reading gives 0 (and a zero offset).
// mainOffset is kept here for the image's texture offset, which the UI
// draw does not apply.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"

#include <string_view>

namespace lw {

class ImageMaterial final : public Component {
public:
    Handle<Image> i;

    Image* image();
    Vector3 mainOffset() const { return {m_mainOffset.x, m_mainOffset.y, 0}; }
    void SetMainOffset(Vector3 offset) { m_mainOffset = offset.XY(); }

    // Switches the image off, sets the value and switches it on again, so it is drawn anew.
    void SetFloat(std::string_view propertyName, float value);
    float GetFloat(std::string_view propertyName);

private:
    Vector2 m_mainOffset{};
};

} // namespace lw
