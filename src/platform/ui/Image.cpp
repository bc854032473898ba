/*
 * Draws a sprite, or a filled rectangle when no sprite is set, at the placement Graphic works out
 * for the context. OnDraw copies the public fields into a draw request at each call, so changes to
 * them show at the next draw. The sprite's size also drives SetNativeSize, the aspect fit and the
 * preferred size given to layout.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || sprite.empty())
        return;
    Vector2 s = Graphics::SpriteSize(sprite);
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, s.x);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, s.y);
}

void Image::SetMaterialFloat(std::string_view name, float value) {
    if (name == "_EffectAmount") {
        effectAmount = value;
        return;
    }
    if (name == "_BrightnessAmount") {
        brightnessAmount = value;
        return;
    }
    // Other names are kept in a small list searched in order; an existing entry is overwritten, so
    // a name appears once. GetMaterialFloat returns 0 for a name that was never set.
    for (auto& [n, v] : m_otherFloats)
        if (n == name) {
            v = value;
            return;
        }
    m_otherFloats.emplace_back(std::string(name), value);
}

float Image::GetMaterialFloat(std::string_view name) const {
    if (name == "_EffectAmount")
        return effectAmount;
    if (name == "_BrightnessAmount")
        return brightnessAmount;
    for (const auto& [n, v] : m_otherFloats)
        if (n == name)
            return v;
    return 0;
}

MaterialProps Image::material() const {
    MaterialProps m;
    m.effectAmount = effectAmount;
    m.brightnessAmount = brightnessAmount;
    return m;
}

void Image::OnDraw(const UIDrawContext& ctx) {
    UIScreenPlacement p;
    if (!Placement(ctx, p))
        return;
    Color c = DrawColor(ctx);
    if (c.a <= 0)
        return;
    if (sprite.empty()) {
        RectDraw d;
        d.rect = p.rect;
        d.color = c;
        d.pass = 1;
        d.layer = ctx.layer;
        d.order = ctx.order;
        d.clip = ctx.clip;
        Graphics::FillRect(d);
        return;
    }
    Rect rect = p.rect;
    if (preserveAspect) {
        Vector2 s = Graphics::SpriteSize(sprite);
        // Guards the divisions below against a sprite without a size; the full rectangle is then
        // used.
        if (s.x > 0 && s.y > 0) {
            // The smaller ratio keeps the whole sprite inside. A 200 x 100 sprite in a 100 x 100
            // rectangle gets k = 0.5, so it is drawn 100 x 50 and moved down 25 to stay centred.
            float k = std::min(rect.width / s.x, rect.height / s.y);
            float w = s.x * k, h = s.y * k;
            rect = {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
        }
    }
    SpriteDraw d;
    d.sprite = sprite;
    d.rect = rect;
    d.angle = p.angle;
    d.color = c;
    d.flipX = p.flipX;
    d.flipY = p.flipY;
    d.pass = 1;
    d.layer = ctx.layer;
    d.order = ctx.order;
    d.material = material();
    d.fill = fillMethod;
    // fillAmount is a public field that code or templates can set to any number, so it is limited
    // here.
    d.fillAmount = Mathf::Clamp01(fillAmount);
    d.clip = ctx.clip;
    Graphics::Sprite(d);
}

float Image::PreferredSize(int axis, float) {
    if (sprite.empty())
        return -1;
    Vector2 s = Graphics::SpriteSize(sprite);
    return axis == 0 ? s.x : s.y;
}

} // namespace lw
