#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

namespace lw {

float Text::preferredWidth() {
    return Graphics::MeasureText(text, fontSize, 0, richText).x;
}

float Text::preferredHeight() {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0;
    return Graphics::MeasureText(text, fontSize, wrap ? width : 0, richText).y;
}

float Text::PreferredSize(int axis, float width) {
    if (axis == 0)
        return Graphics::MeasureText(text, fontSize, 0, richText).x;
    return Graphics::MeasureText(text, fontSize, wrap ? width : 0, richText).y;
}

void Text::OnDraw(const UIDrawContext& ctx) {
    if (text.empty())
        return;
    UIScreenPlacement p;
    if (!Placement(ctx, p))
        return;
    Color c = DrawColor(ctx);
    if (c.a <= 0)
        return;
    TextDraw d;
    d.text = text;
    d.rect = p.rect;
    d.size = fontSize * p.pixelsPerUnit;
    d.color = c;
    d.align = alignment;
    d.richText = richText;
    d.wrap = wrap;
    d.tagScale = p.pixelsPerUnit;
    d.pass = 1;
    d.layer = ctx.layer;
    d.order = ctx.order;
    d.clip = ctx.clip;
    Graphics::Text(d);
}

} // namespace lw
