/*
 * Keeps a skeleton's animation running and prepares its pose for drawing. InitialiseRuntime binds
 * the data to state and skeleton; AdvanceRuntime then moves the tracks and the flinch clock each
 * frame, posing only when a frame is wanted. At draw time ComputeLocalBox catches up on a skipped
 * pose and yields box and colour, which the component completes and hands to SubmitPose for one
 * sprite or one per part. m_poseStale links the advancing and drawing halves.
 */
#include "platform/anim/SkeletonRuntime.h"

#include "platform/Time.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lw {

void SkeletonRuntime::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    skeletonData.data = std::move(data);
    InitialiseRuntime(m_skeleton.color);
}

void SkeletonRuntime::InitialiseRuntime(Color skeletonColor) {
    const SkeletonData* d = data();
    m_state.SetData(d);
    m_skeleton.SetData(d);
    m_skeleton.color = skeletonColor;
    // This pointer leads into the data, so it is looked up again whenever the data changes.
    // EndFlinch drops the part's clip for the same reason.
    m_hurt = d ? d->FindClip("hurt") : nullptr;
    EndFlinch();
    if (!d)
        return;
    if (!initialSkinName.empty())
        m_skeleton.SetSkin(initialSkinName);
    m_skeleton.SetToSetupPose();
    if (!startingAnimation.empty())
        m_state.SetAnimation(0, startingAnimation, startingLoop);
    m_poseStale = false;
    // Applied at once, so the pose reflects the tracks before the first advance.
    m_state.Apply(m_skeleton);
}

void SkeletonRuntime::AdvanceRuntime() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A negative timeScale counts as 0: tracks stop but do not run backwards.
    m_state.Update(dt * std::max(0.f, timeScale));
    if (flinching()) {
        m_flinchTime += dt;
        if (m_flinchTime >= FlinchDuration())
            EndFlinch();
    }
    if (Renderer::FramesWanted())
        PoseNow();
    else
        m_poseStale = true;
}

void SkeletonRuntime::PoseNow() {
    // After skipped frames the skeleton may still hold values from tracks that have since changed,
    // so it is reset before the tracks are applied.
    if (m_poseStale) {
        m_skeleton.SetToSetupPose();
        m_poseStale = false;
    }
    m_state.Apply(m_skeleton);
}

void SkeletonRuntime::Flinch() {
    if (data()) {
        m_flinchTime = 0;
        // A hit on the whole figure takes over from a part's flinch. FlinchPart with an unknown
        // clip, in contrast, leaves a running flinch as it is.
        m_flinchClip = nullptr;
    }
}

void SkeletonRuntime::FlinchPart(std::string_view clip) {
    const SkeletonData* d = data();
    if (const SkeletonClip* c = d ? d->FindClip(clip) : nullptr) {
        m_flinchTime = 0;
        m_flinchClip = c;
    }
}

float SkeletonRuntime::FlinchRedden() const {
    // With a duration of 0.2 the factor is 0.45 at the start, 0.725 at 0.1 and 1 at the end.
    return 1 - kFlinchFlash * (1 - Mathf::Clamp01(m_flinchTime / FlinchDuration()));
}

float SkeletonRuntime::FlinchDuration() const {
    const SkeletonClip* c = hurtClip();
    // A clip without a positive length falls back to the constant, which keeps the division in
    // FlinchRedden away from zero.
    return c && c->duration > 0 ? c->duration : kFlinchDuration;
}

std::string_view SkeletonRuntime::AnimationName() const {
    const TrackEntry* e = m_state.GetCurrent(0);
    return e && e->animation() ? e->animationName() : std::string_view();
}

void SkeletonRuntime::SetAnimationName(std::string_view name) {
    const TrackEntry* e = m_state.GetCurrent(0);
    // Only the name is compared, so a clip already playing there without looping goes on without
    // looping.
    if (e && e->animation() && e->animationName() == name)
        return;
    m_state.SetAnimation(0, name, true);
}

bool SkeletonRuntime::ComputeLocalBox(bool facingLeft, LocalBox& out) {
    const SkeletonData* d = data();
    if (!d)
        return false;
    if (m_poseStale)
        PoseNow();
    const SkeletonPose& pose = m_skeleton.pose();
    Color c = m_skeleton.color;
    Color skin = m_skeleton.skin() ? m_skeleton.skin()->tint : Color{};
    c = {c.r * skin.r * pose.tint.r, c.g * skin.g * pose.tint.g, c.b * skin.b * pose.tint.b,
         c.a * skin.a * pose.tint.a};
    // A part's flinch is left out here because SubmitPose reddens the overlaid pieces itself.
    if (flinching() && !m_flinchClip) {
        float redden = FlinchRedden();
        c.g *= redden;
        c.b *= redden;
    }
    if (c.a <= 0 || pose.sprite.empty())
        return false;
    float w = d->size.x * pose.scale, h = d->size.y * pose.scale;
    // The box is mirrored about the origin, not its centre. With width 2 and pivot x 0.25 it spans
    // -0.5 to 1.5 facing right and -1.5 to 0.5 facing left.
    float pivotX = facingLeft ? 1.f - d->pivot.x : d->pivot.x;
    float offsetX = facingLeft ? -pose.offset.x : pose.offset.x;
    out.box = {offsetX - pivotX * w, pose.offset.y - d->pivot.y * h, w, h};
    out.color = c;
    out.sprite = pose.sprite;
    return true;
}

Rect SkeletonRuntime::PlaceOnScreen(const LocalBox& b, Vector2 origin, Vector2 pixelsPerUnit, float angle) {
    float w = b.box.width * pixelsPerUnit.x, h = b.box.height * pixelsPerUnit.y;
    // The box turns about the object's origin; the draw call turns about the box's centre.
    Vector2 centre{(b.box.x + b.box.width * 0.5f) * pixelsPerUnit.x, (b.box.y + b.box.height * 0.5f) * pixelsPerUnit.y};
    if (angle != 0) {
        float cs = std::cos(angle * kDeg2Rad), sn = std::sin(angle * kDeg2Rad);
        // Only the centre moves here; the rectangle stays upright and the caller passes the angle
        // on. A centre at (0, 50) turned by 90 degrees lands at (-50, 0).
        centre = {centre.x * cs - centre.y * sn, centre.x * sn + centre.y * cs};
    }
    return {origin.x + centre.x - 0.5f * w, origin.y + centre.y - 0.5f * h, w, h};
}

} // namespace lw

namespace lw {

void SkeletonRuntime::SubmitPose(const LocalBox& b, SpriteDraw d, Vector2 origin, Vector2 pixelsPerUnit, float angle,
                                 bool facingLeft) {
    // A clip's own drawn sprite shows whole, over the rig, unless the rig has a look for it.
    const SkeletonData* sd = data();
    // Data must be present, which a true result from ComputeLocalBox ensures. A clip that keys the
    // same sprite the skin already shows does not count as having its own.
    const bool ownSprite = b.sprite != sd->SpriteOf(m_skeleton.skin());
    const SkeletonSkin* look = ownSprite && !sd->parts.empty() ? sd->FindLook(b.sprite) : nullptr;
    if (sd->parts.empty() || (ownSprite && !look)) {
        d.sprite = b.sprite;
        d.rect = PlaceOnScreen(b, origin, pixelsPerUnit, angle);
        d.angle = angle;
        d.flipX = facingLeft;
        Graphics::Sprite(d);
        return;
    }
    const SkeletonPose& pose = m_skeleton.pose();
    // On the stack: posing a unit allocates nothing, whenever it wakes.
    std::array<RigJoint, SkeletonData::kMaxParts> joints;
    std::array<RigPiece, SkeletonData::kMaxParts> pieces;
    PoseRig(*sd, m_state, m_skeleton, pose.offset, pose.scale, facingLeft, joints.data(), pieces.data(), look,
            flinching() ? hurtClip() : nullptr, m_flinchTime);
    const Color base = d.color;
    const float redden = flinching() && m_flinchClip ? FlinchRedden() : 1.f;
    for (size_t i = 0; i < sd->parts.size(); ++i) {
        const RigPiece& p = pieces[i];
        // Starts from the base colour for each piece, so one part's flash does not carry over to
        // the next.
        d.color = p.overlaid && redden < 1 ? Color{base.r, base.g * redden, base.b * redden, base.a} : base;
        LocalBox part{{p.centre.x - 0.5f * p.size.x, p.centre.y - 0.5f * p.size.y, p.size.x, p.size.y}, b.color, {}};
        d.sprite = p.sprite;
        d.rect = PlaceOnScreen(part, origin, pixelsPerUnit, angle);
        // The piece's centre already includes the rig's turns, so PlaceOnScreen gets only the
        // object's angle, while the sprite itself needs both.
        d.angle = angle + p.angle;
        d.flipX = p.flipX;
        Graphics::Sprite(d);
    }
}

} // namespace lw
