/*
 * Turns the keyed part poses of the playing clips into sprites to draw. PoseRig makes two passes:
 * the first takes parents before children, blends each part's local pose over the tracks, adds the
 * overlay and composes the result with the parent's joint; the second goes in draw order and turns
 * the finished joints into boxes, sprites and mirroring. The second pass needs every joint
 * written, so the two cannot be merged.
 */
#include "platform/anim/SkeletonRig.h"

#include <cmath>

namespace lw {
namespace {

PartKey SkeletonRigLerp(const PartKey& a, const PartKey& b, float u) {
    PartKey k;
    k.rotate = Mathf::LerpUnclamped(a.rotate, b.rotate, u);
    k.offset = Vector2::Lerp(a.offset, b.offset, u);
    k.scale = Vector2::Lerp(a.scale, b.scale, u);
    return k;
}

Vector2 SkeletonRigTurn(Vector2 v, float degrees) {
    if (degrees == 0)
        return v;
    float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

// The part's keys in a clip, or null when the clip does not key it.
const PartTrack* SkeletonRigClipTrack(const SkeletonClip* c, int part) {
    if (!c || size_t(part) >= c->partTrackOf.size() || c->partTrackOf[size_t(part)] < 0)
        return nullptr;
    return &c->partTracks[size_t(c->partTrackOf[size_t(part)])];
}

// The part's keys in one entry's clip.
const PartTrack* SkeletonRigTrackOf(const TrackEntry* e, int part) {
    return SkeletonRigClipTrack(e ? e->animation() : nullptr, part);
}

} // namespace

PartKey SamplePartTrack(const PartTrack& track, float time) {
    const std::vector<PartKey>& keys = track.keys;
    if (keys.empty())
        return {};
    if (time <= keys.front().time)
        return keys.front();
    if (time >= keys.back().time)
        return keys.back();
    size_t i = 0;
    // The i + 2 bound keeps keys[i + 1] inside the list. With keys at 0, 0.2 and 0.6, time 0.3
    // stops at i = 1 and gives u = 0.1 / 0.4 = 0.25.
    while (i + 2 < keys.size() && keys[i + 1].time <= time)
        ++i;
    const PartKey& a = keys[i];
    const PartKey& b = keys[i + 1];
    float span = b.time - a.time;
    // Two keys at the same time would divide by zero; u = 1 takes the later one instead.
    float u = span > 0 ? (time - a.time) / span : 1.f;
    switch (a.ease) {
    case PartEase::Step:
        u = 0;
        break;
    case PartEase::Smooth:
        // Slope is zero at both keys: u = 0.25 becomes 0.0625 * 2.5, about 0.156.
        u = u * u * (3 - 2 * u);
        break;
    case PartEase::Linear:
        break;
    }
    return SkeletonRigLerp(a, b, u);
}

void PoseRig(const SkeletonData& data, const AnimationState& state, const Skeleton& skeleton, Vector2 rootOffset,
             float rootScale, bool facingLeft, RigJoint* joints, RigPiece* pieces, const SkeletonSkin* look,
             const SkeletonClip* overlay, float overlayTime) {
    const SkeletonSkin* skin = skeleton.skin();
    for (int i : data.partsByDepth) {
        const SkeletonPart& part = data.parts[size_t(i)];
        // The local pose, blended track over track like the clip pose.
        PartKey local;
        for (int t = 0; t < AnimationState::kMaxTracks; ++t) {
            const TrackEntry* to = state.GetCurrent(t);
            if (!to)
                continue;
            const TrackEntry* from = to->mixingFrom();
            const PartTrack* toKeys = SkeletonRigTrackOf(to, i);
            const PartTrack* fromKeys = SkeletonRigTrackOf(from, i);
            if (!toKeys && !fromKeys)
                continue;
            float a = to->mixDuration > 0 ? Mathf::Clamp01(to->mixTime / to->mixDuration) : 1.f;
            float fromWeight = to->holdPrevious ? 1.f : 1.f - a;
            PartKey toPose = toKeys ? SamplePartTrack(*toKeys, to->AnimationTime()) : PartKey{};
            PartKey fromPose = fromKeys ? SamplePartTrack(*fromKeys, from->AnimationTime()) : PartKey{};
            // When both entries key the part, their blend replaces what lower tracks gave. When
            // only one does, it is weighed against the pose so far (rest on the lowest track), so
            // the part fades in or out; holdPrevious keeps a part keyed only by the old entry at
            // full weight.
            if (toKeys && fromKeys)
                local = SkeletonRigLerp(fromPose, toPose, a);
            else if (fromKeys)
                local = SkeletonRigLerp(local, fromPose, fromWeight);
            else
                local = SkeletonRigLerp(local, toPose, a);
        }
        // Applied to the local pose before composing, so children move along with a keyed parent.
        // Only parts the overlay itself keys are marked overlaid below.
        if (const PartTrack* over = SkeletonRigClipTrack(overlay, i)) {
            PartKey o = SamplePartTrack(*over, overlayTime);
            local.rotate += o.rotate;
            local.offset += o.offset;
            local.scale = {local.scale.x * o.scale.x, local.scale.y * o.scale.y};
        }
        RigJoint parent{rootOffset, 0, {rootScale, rootScale}};
        if (part.parent >= 0)
            parent = joints[part.parent];
        Vector2 at = part.at + local.offset;
        RigJoint& j = joints[i];
        // Scale acts along the parent's own axes, so it comes before the turn. With a parent at
        // scale 2 and 90 degrees, an offset of (0, 1) becomes (0, 2) and then (-2, 0).
        j.position = parent.position + SkeletonRigTurn({at.x * parent.scale.x, at.y * parent.scale.y}, parent.angle);
        j.angle = parent.angle + local.rotate;
        j.scale = {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y};
    }
    int n = 0;
    for (int i : data.partsByOrder) {
        const SkeletonPart& part = data.parts[size_t(i)];
        const RigJoint& j = joints[i];
        Vector2 size{part.size.x * std::fabs(j.scale.x), part.size.y * std::fabs(j.scale.y)};
        // The way from the joint to the box's centre. A box 0.6 high with pivot y 0.1 has its
        // centre 0.24 above the joint.
        Vector2 fromJoint{(0.5f - part.pivot.x) * size.x, (0.5f - part.pivot.y) * size.y};
        Vector2 centre = j.position + SkeletonRigTurn(fromJoint, j.angle);
        RigPiece& p = pieces[n++];
        const bool swapped = look && size_t(i) < look->partSprites.size() && !look->partSprites[size_t(i)].empty();
        p.sprite = swapped ? std::string_view(look->partSprites[size_t(i)]) : data.PartSprite(i, skin);
        p.size = size;
        // Joints are composed unmirrored, so facing left only needs x and the angle negated and
        // the sprite flipped.
        p.centre = facingLeft ? Vector2{-centre.x, centre.y} : centre;
        p.angle = facingLeft ? -j.angle : j.angle;
        p.flipX = facingLeft;
        p.overlaid = SkeletonRigClipTrack(overlay, i) != nullptr;
    }
}

} // namespace lw
