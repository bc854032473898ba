#pragma once
// Sizes its own object's rectangle to its content along each axis: its
// layout group's, text's or image's minimum or preferred size (see
// LayoutUtility.h), keeping the anchors. Applied by the canvas pass before
// the object's rectangle is placed.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class RectTransform;

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The canvas pass: resizes `self` inside its parent's rectangle.
    void Apply(RectTransform& self, const Rect& parentRect);

    static void Reflect(Fields<ContentSizeFitter>& f) {
        f.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    }
};

} // namespace lw
