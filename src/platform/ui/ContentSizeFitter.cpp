/*
 * Rewrites sizeDelta so that anchor span plus sizeDelta equals the content's size.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace lw {

void ContentSizeFitter::Apply(RectTransform& self, const Rect& parentRect) {
    Vector2 span = self.AnchorSpan(parentRect);
    float width = span.x + self.sizeDelta.x;
    if (horizontalFit != FitMode::Unconstrained) {
        LayoutSizes s = LayoutUtility::GetSizes(gameObject(), 0, width);
        width = horizontalFit == FitMode::MinSize ? s.min : s.preferred;
        // With a span of 200 and a preferred width of 260, sizeDelta.x becomes 60.
        self.sizeDelta.x = width - span.x;
    }
    if (verticalFit != FitMode::Unconstrained) {
        // Uses the width just fitted, since wrapped content's height can depend on it.
        LayoutSizes s = LayoutUtility::GetSizes(gameObject(), 1, width);
        float height = verticalFit == FitMode::MinSize ? s.min : s.preferred;
        self.sizeDelta.y = height - span.y;
    }
}

} // namespace lw
