/*
 * Draws a skeleton in the canvas pass. Waking sets up the shared runtime with a white skeleton,
 * each update advances it, and drawing turns the local box into screen pixels and submits it with
 * the canvas's own layer, order and clip.
 */
#include "platform/anim/SkeletonGraphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace lw {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    InitialiseRuntime(Color::White());
}

void SkeletonGraphic::Update() {
    AdvanceRuntime();
}

void SkeletonGraphic::OnDraw(const UIDrawContext& ctx) {
    if (!ctx.canvas)
        return;
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    // A negative x scale and flipY cancel each other out. Mirroring travels in this flag alone, so
    // SubmitPose gets absolute scales.
    bool flip = (scale.x < 0) != t.flipY();
    LocalBox box;
    if (!ComputeLocalBox(flip, box))
        return;
    Color c = DrawColor(ctx);
    c = {c.r * box.color.r, c.g * box.color.g, c.b * box.color.b, c.a * box.color.a};
    if (c.a <= 0)
        return;
    // Screen pixels per skeleton unit: the canvas's world, the object's scale, the canvas units per unit.
    float k = ctx.canvas->ScreenPixelsPerWorldUnit() * canvasUnitsPerUnit;
    Vector2 origin = ctx.canvas->WorldToScreen(t.position());
    SpriteDraw d;
    d.color = c;
    d.flipY = scale.y < 0;
    d.pass = 1;
    d.layer = ctx.layer;
    d.order = ctx.order;
    d.material = material;
    d.clip = ctx.clip;
    SubmitPose(box, d, origin, {std::fabs(scale.x) * k, std::fabs(scale.y) * k}, t.angleZ(), flip);
}

} // namespace lw
