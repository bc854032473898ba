/*
 * Keeps a skeletal animation registered as a draw source while it is enabled, advances it on each
 * update and submits its pose to the "main" view. m_drawing records the registration, so the
 * source is added and removed only once per change.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/GameObject.h"
#include "platform/render/WorldView.h"

#include <cmath>

namespace lw {

SkeletonAnimation::~SkeletonAnimation() {
    // Covers destruction while still registered, which would leave Graphics with a dangling
    // pointer.
    if (m_drawing)
        Graphics::RemoveSource(this);
}

void SkeletonAnimation::Awake() {
    InitialiseRuntime(color);
}

void SkeletonAnimation::OnEnable() {
    if (!m_drawing) {
        Graphics::AddSource(this);
        m_drawing = true;
    }
}

void SkeletonAnimation::OnDisable() {
    EndFlinch();
    if (m_drawing) {
        Graphics::RemoveSource(this);
        m_drawing = false;
    }
}

void SkeletonAnimation::Update() {
    AdvanceRuntime();
}

void SkeletonAnimation::Draw() {
    WorldView view;
    if (!WorldView::For("main", view))
        return;
    const Transform& t = transform();
    if (!view.InDepth(t.position().z))
        return;
    LocalBox box;
    if (!ComputeLocalBox(t.flipY(), box))
        return;
    Vector3 pos = t.position();
    Vector3 scale = t.lossyScale();
    // The absolute value keeps sizes positive: at 100 pixels per unit, a scale of -2 gives 200.
    Vector2 ppu{view.pixelsPerUnit * std::fabs(scale.x), view.pixelsPerUnit * std::fabs(scale.y)};
    SpriteDraw d;
    d.color = box.color;
    d.pass = 0;
    d.layer = sortingLayer;
    d.order = sortingOrder;
    d.depth = pos.z;
    d.material = material;
    SubmitPose(box, d, view.ToScreen(pos), ppu, t.angleZ(), t.flipY());
}

} // namespace lw
