/*
 * Registers itself as a draw source while enabled and fills two nested boxes in screen space at
 * each Draw.
 */
#include "battle/map/MapBackdrop.h"

#include "platform/render/WorldView.h"

namespace lw {

MapBackdrop::~MapBackdrop() {
    // Graphics was given a pointer to this object, so the entry must go before the object does.
    Graphics::RemoveSource(this);
}

void MapBackdrop::OnEnable() {
    Graphics::AddSource(this);
}

void MapBackdrop::OnDisable() {
    Graphics::RemoveSource(this);
}

void MapBackdrop::Draw() {
    WorldView view;
    if (!WorldView::For("main", view))
        return;
    auto box = [&](Vector2 c, Vector2 e, Color color, float depth) {
        const Vector2 lo = view.ToScreen(Vector3{c.x - e.x, c.y - e.y, 0});
        const Vector2 hi = view.ToScreen(Vector3{c.x + e.x, c.y + e.y, 0});
        RectDraw d;
        d.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        d.color = color;
        d.pass = 0;
        d.layer = -100;
        d.depth = depth;
        Graphics::FillRect(d);
    };
    box(center, extents, rim, kDepth + 1);
    // With the default extents (12, 9) and rimWidth 0.4 the ground gets (11.6, 8.6), which leaves
    // a 0.4 rim.
    box(center, {extents.x - rimWidth, extents.y - rimWidth}, ground, kDepth);
}

} // namespace lw
