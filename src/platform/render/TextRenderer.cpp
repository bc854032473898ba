/*
 * Draws a world-space label through a camera: enabling it registers a draw source, and Draw
 * rejects what cannot show, turns position and size into screen pixels, then submits the shadow
 * and the text through one reused TextDraw.
 */
#include "platform/render/TextRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/WorldView.h"

#include <cmath>

namespace lw {

TextRenderer::~TextRenderer() {
    Graphics::RemoveSource(this);
}

void TextRenderer::OnEnable() {
    Graphics::AddSource(this);
}

void TextRenderer::OnDisable() {
    Graphics::RemoveSource(this);
}

void TextRenderer::Draw() {
    if (text.empty() || color.a <= 0 || !(size > 0))
        return;
    WorldView view;
    if (!WorldView::For(cameraId, m_camera, view))
        return;
    const Transform::World& world = transform().world();
    if (!view.InDepth(world.position.z))
        return;
    // Size 0.5 at scale 2 and 100 pixels per unit gives 100 px; the absolute value keeps a
    // mirrored object's text height positive.
    const float px = size * std::fabs(world.lossyScale.y) * view.pixelsPerUnit;
    const Vector2 centre = view.ToScreen(world.position);
    const Vector2 extent = Graphics::MeasureText(text, px, 0, false);
    // A zero scale ends here, and the negated test also rejects NaN. The radius is half the width
    // of the rectangle drawn below.
    if (!(px > 0) || !view.MayShow(centre, 0.5f * (extent.x + px)))
        return;
    TextDraw d;
    d.text = text;
    d.size = px;
    d.align = TextAlign::MiddleCenter;
    d.richText = false;
    d.wrap = false;
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    d.depth = world.position.z;
    // A little wider and taller than the text, so no glyph is cut.
    const float w = extent.x + px, h = px * 1.5f;
    if (shadowColor.a > 0) {
        const float off = px * 0.1f;
        // Screen y grows upward here, so subtracting the offset moves the shadow down.
        d.rect = {centre.x - w / 2 + off, centre.y - h / 2 - off, w, h};
        d.color = shadowColor;
        Graphics::Text(d);
    }
    d.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    d.color = color;
    Graphics::Text(d);
}

} // namespace lw
