/*
 * Update watches the text and the rectangle's size, and Refresh measures the text, resizes and
 * records both. A change of font size, padding or limits alone is not noticed and needs a call to
 * Refresh.
 */
#include "shell/TextSizeFilter.h"

#include "platform/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "shell/EngineEquality.h"

#include <cmath>

namespace lw {

void TextSizeFilter::Update() {
    Text* t = text.Get();
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!t || !rt)
        return;
    if (t->text != lastText || !EngineEquality::Same(rt->size(), lastSize))
        Refresh();
}

void TextSizeFilter::Refresh() {
    Text* t = text.Get();
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!t || !rt)
        return;
    lastText = t->text;
    bool width = (int(controlAxes) & int(Mode::Horizontal)) != 0;
    bool height = (int(controlAxes) & int(Mode::Vertical)) != 0;
    Vector2 size = rt->size();
    // On an axis not controlled both limits collapse to the present room: width 200 with padding
    // 20 gives 180 to wrap in.
    float minX = width ? minSize.x : size.x - padding.x;
    float maxX = width ? maxSize.x : size.x - padding.x;
    float minY = height ? minSize.y : size.y - padding.y;
    float maxY = height ? maxSize.y : size.y - padding.y;
    // An unbounded width lays the text out on its own lines.
    float wrapWidth = t->wrap && std::isfinite(maxX) ? std::max(maxX, 0.0f) : 0.0f;
    Vector2 preferred = Graphics::MeasureText(t->text, t->fontSize, wrapWidth, t->richText);
    // The limits bound the text before padding: preferred 130, maximum 100 and padding 10 give
    // 110.
    if (width)
        rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, Mathf::Clamp(preferred.x, minX, maxX) + padding.x);
    if (height)
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, Mathf::Clamp(preferred.y, minY, maxY) + padding.y);
    // Read back after resizing, so this change does not trigger another refit.
    lastSize = rt->size();
}

} // namespace lw
