#pragma once
// The one way units drive their skeletal animation: named animations on
// numbered tracks, one-shot actions that fall back to the tracks below,
// track tests, skins, tint, fill colour, speed and the animation's
// notifications.
//
// Tracks (the runtime poses higher tracks over lower ones): 0 the base loop
// (idle, run, fly), 1 attacks and one-shot actions (attacks at speed
// max(1, 1 / attack interval)), 2 skills and special actions, 3 rare
// overlays.
//
// Contract
// - The skeleton is the SkeletonAnimation on the same object, looked up on
//   first use and again once the one found is gone; the renderer whose
//   material takes the fill colour is found when the object wakes. Without a
//   skeleton every operation does nothing (null entries, false tests).
// - Entries are the runtime's (TrackEntry.h): read what you need at once.
// - ForceAnimation plays the clip once at `speed` (at least kMinSpeed), its
//   mix shortened by the same factor and without holding the previous pose,
//   then an empty animation queued at the clip's end fades the track out
//   over kEmptyMix seconds.
// - ClearTrack, ClearTracks and SetSkin put the skeleton back in its setup
//   pose; an unknown skin is logged and keeps the current one.
// - FillColor replaces the renderer's per-object material values with a
//   fresh set: "_FillColor" the colour, "_FillPhase" 0 for white (within
//   the engine's colour tolerance) and 0.5 for any other colour.
// - Handlers added with AddEvent, AddComplete and AddStart hear every track
//   for the life of the skeleton; pooled units keep them across reuse.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"

#include <string_view>

namespace lw {

class BaseAnimate : public Component {
public:
    static constexpr float kEmptyMix = 0.2f;
    static constexpr float kMinSpeed = 1e-3f;

    Handle<SkeletonAnimation> s;
    Handle<SkeletonAnimation> render;

    SkeletonAnimation* skeletonAnimation();
    // The looping animation of track 0; the name that already plays there changes nothing.
    void SetAnimationName(std::string_view name);

    // The track's current entry plays the animation of that name (not an empty animation).
    bool IsAnimation(std::string_view name, int track);
    // The track's current entry plays an animation (not an empty animation).
    bool IsAnimation(int track);

    TrackEntry* SetAnimation(std::string_view name, int track, bool loop);
    TrackEntry* AddAnimation(std::string_view name, int track, bool loop, float delay);
    TrackEntry* AddEmptyAnimation(int track, float delay);
    TrackEntry* ForceAnimation(std::string_view name, int track, float speed);
    void ClearTrack(int track);
    void ClearTracks();

    void AddEvent(TrackEntry::EventCallback handler);
    void AddComplete(TrackEntry::Callback handler);
    void AddStart(TrackEntry::Callback handler);

    void SetAlpha(float alpha);
    void SetSkin(std::string_view skinName);
    void SetColor(Color color);
    void FillColor(Color color);
    // The skeleton component's time scale (every track).
    void SetSpeed(float speed);
    // The hurt flinch over whatever plays (SkeletonRuntime.h): drawing only,
    // no track, event or game state changes.
    void Flinch();
    // One part's flinch on a skeleton shared by several units (SkeletonRuntime::FlinchPart).
    void FlinchPart(std::string_view clip);

    // Subclasses that override these call the base first.
    void Awake() override;
    void Start() override {}
};

} // namespace lw
