/*
 * Measures a text and hands it to Graphics for drawing. OnDraw takes its placement and colour,
 * asks Shown for the string, shortened when ellipsis applies, and fills a TextDraw. The preferred
 * sizes measure the full stored text instead.
 */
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

const std::string& Text::Shown(float width) {
    if (!ellipsis || wrap || width <= 0)
        return text;
    if (width == m_cutWidth && text == m_cutFrom)
        return m_cut;
    m_cutFrom = text;
    m_cutWidth = width;
    m_cut = text;
    if (Graphics::MeasureText(text, fontSize, 0, richText).x <= width)
        return m_cut;
    static constexpr std::string_view kEllipsis = "\u2026";
    // Cuts one character more each round until the rest plus the ellipsis fits. For a two-byte
    // character ending in 0xA9, 0xA9 & 0xC0 is 0x80, so end steps once more to its first byte.
    size_t end = text.size();
    while (end > 0) {
        // Back to the start of the previous character (UTF-8).
        do
            --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
        m_cut.assign(text, 0, end);
        m_cut += kEllipsis;
        if (Graphics::MeasureText(m_cut, fontSize, 0, richText).x <= width)
            return m_cut;
    }
    // Not even the ellipsis alone fits here; it is still drawn.
    m_cut = std::string(kEllipsis);
    return m_cut;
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
    RectTransform* rt = rectTransform();
    d.text = Shown(rt ? rt->rect().width : 0);
    d.rect = p.rect;
    // Measuring uses canvas units, drawing uses pixels: size 24 at 2 pixels per unit is drawn at
    // 48.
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
