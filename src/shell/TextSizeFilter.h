#pragma once
// Fits its object's UI rectangle to a text: along the axes `controlAxes`
// names, the size becomes the text's preferred size laid out within the
// limits, clamped to [minSize, maxSize], plus `padding`; an axis it does not
// control keeps its size (and gives the text its size less padding to lay
// out in). The anchors stay.
//
// It refits every frame in which the text differs from `lastText` or the
// rectangle's size from `lastSize`, and does nothing otherwise.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <limits>
#include <string>

namespace lw {

class TextSizeFilter final : public Component {
public:
    // Bit 1 the width, bit 2 the height.
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    Handle<Text> text;
    Vector2 padding{0, 0};
    Vector2 maxSize{1000, std::numeric_limits<float>::infinity()};
    Vector2 minSize{0, 0};
    Mode controlAxes = Mode::Both;
    std::string lastText;
    Vector2 lastSize{};

    void Refresh();

    void Update() override;

    static void Reflect(Fields<TextSizeFilter>& f) {
        f.Field("text", &TextSizeFilter::text)
            .Field("padding", &TextSizeFilter::padding)
            .Field("maxSize", &TextSizeFilter::maxSize)
            .Field("minSize", &TextSizeFilter::minSize)
            .Field("controlAxes", &TextSizeFilter::controlAxes);
    }
};

} // namespace lw
