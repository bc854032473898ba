/*
 * Shared base for drawn UI elements: hit testing, colour and screen placement. Both hit tests and
 * placement read the cached rectangle, so they are only as current as the last layout.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace lw {

RectTransform* Graphic::rectTransform() {
    return gameObject()->GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

bool Graphic::HitLocal(Vector2 local) {
    RectTransform* rt = rectTransform();
    return rt && rt->cachedRect().Contains(local);
}

float Graphic::PreferredSize(int, float) {
    return -1;
}

// The three factors multiply per channel, but the group alpha touches only the alpha channel.
Color Graphic::DrawColor(const UIDrawContext& ctx) const {
    return {color.r * m_rendererColor.r, color.g * m_rendererColor.g, color.b * m_rendererColor.b,
            color.a * m_rendererColor.a * ctx.alpha};
}

bool Graphic::Placement(const UIDrawContext& ctx, UIScreenPlacement& out) {
    RectTransform* rt = rectTransform();
    if (!rt || !ctx.canvas)
        return false;
    const Rect& r = rt->cachedRect();
    const Transform& t = transform();
    // The rectangle's centre is transformed, not a corner, because the result is an unrotated box
    // around it with the angle given separately.
    Vector3 centre = t.TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    Vector2 c = ctx.canvas->WorldToScreen(centre);
    Vector3 scale = t.lossyScale();
    float perWorld = ctx.canvas->ScreenPixelsPerWorldUnit();
    float sx = std::fabs(scale.x) * perWorld, sy = std::fabs(scale.y) * perWorld;
    float w = r.width * sx, h = r.height * sy;
    out.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    out.angle = t.angleZ();
    // A negative x scale and the Transform's own flip cancel each other out.
    out.flipX = (scale.x < 0) != t.flipY();
    out.flipY = scale.y < 0;
    out.pixelsPerUnit = sy;
    // An empty rectangle or zero scale reports no placement, though out is already filled.
    return w > 0 && h > 0;
}

} // namespace lw
