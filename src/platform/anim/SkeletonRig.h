#pragma once
// Poses a skeleton's parts (see the rig in SkeletonData.h) from the clips its
// animation state plays: each part's keyed pose at its entry's clip time,
// blended over tracks and mixes as the clip pose is, then composed from the
// root outwards so that every part follows its parent. Called only to draw;
// it writes into buffers the caller sized to the skeleton's part count and
// allocates nothing.

#include "platform/Math.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"

#include <string_view>

namespace lw {

// A part's joint after composing: where it sits, how it is turned and scaled,
// in skeleton units from the object's origin.
struct RigJoint {
    Vector2 position{};
    float angle = 0; // degrees, counter-clockwise
    Vector2 scale{1, 1};
};

// One part to draw: its sprite's box centre and size (skeleton units, from
// the object's origin, facing applied) and its turn about that centre.
struct RigPiece {
    std::string_view sprite; // points into the skeleton data
    Vector2 centre{};
    Vector2 size{};
    float angle = 0;
    bool flipX = false;
    bool overlaid = false; // the overlay clip keys this part
};

// The pose of one part as a clip keys it at `time` (the rest pose for a
// track without keys).
PartKey SamplePartTrack(const PartTrack& track, float time);

// Writes `joints` and `pieces` (each sized to the data's part count); pieces
// come in draw order. The whole rig is moved by `rootOffset` and scaled by
// `rootScale` (the clip pose), and mirrored about the origin when facing left.
// A `look` (one of the data's, for the drawn pose showing) swaps part sprites
// over the skin's. An `overlay` clip (the hurt flinch) is laid over the
// tracks' pose at `overlayTime`: each part it keys turns and moves by its key
// on top and is scaled by it; the state and its tracks are only read.
void PoseRig(const SkeletonData& data, const AnimationState& state, const Skeleton& skeleton, Vector2 rootOffset,
             float rootScale, bool facingLeft, RigJoint* joints, RigPiece* pieces, const SkeletonSkin* look = nullptr,
             const SkeletonClip* overlay = nullptr, float overlayTime = 0);

} // namespace lw
