/*
 * Passes animation, skin, tint and speed requests on to the SkeletonAnimation of the same object.
 * Nearly every method goes through skeletonAnimation(), which keeps its find in `s` and looks
 * again when that handle is empty, so these calls also work before Awake. FillColor is the
 * exception: it uses `render`, which Awake fills, and does nothing until then.
 */
#include "shell/BaseAnimate.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/EngineEquality.h"

#include <algorithm>

namespace lw {

void BaseAnimate::Awake() {
    render = Handle<SkeletonAnimation>(gameObject()->GetComponent<SkeletonAnimation>());
}

// A failed lookup is not remembered: without a skeleton each call searches again, so a component
// added later is still picked up.
SkeletonAnimation* BaseAnimate::skeletonAnimation() {
    if (SkeletonAnimation* found = s.Get())
        return found;
    s = Handle<SkeletonAnimation>(gameObject()->GetComponent<SkeletonAnimation>());
    return s.Get();
}

void BaseAnimate::SetAnimationName(std::string_view name) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->SetAnimationName(name);
}

bool BaseAnimate::IsAnimation(std::string_view name, int track) {
    SkeletonAnimation* k = skeletonAnimation();
    const TrackEntry* e = k ? k->state().GetCurrent(track) : nullptr;
    return e && e->animation() && e->animationName() == name;
}

bool BaseAnimate::IsAnimation(int track) {
    SkeletonAnimation* k = skeletonAnimation();
    const TrackEntry* e = k ? k->state().GetCurrent(track) : nullptr;
    return e && e->animation();
}

TrackEntry* BaseAnimate::SetAnimation(std::string_view name, int track, bool loop) {
    SkeletonAnimation* k = skeletonAnimation();
    return k ? k->state().SetAnimation(track, name, loop) : nullptr;
}

TrackEntry* BaseAnimate::AddAnimation(std::string_view name, int track, bool loop, float delay) {
    SkeletonAnimation* k = skeletonAnimation();
    return k ? k->state().AddAnimation(track, name, loop, delay) : nullptr;
}

TrackEntry* BaseAnimate::AddEmptyAnimation(int track, float delay) {
    SkeletonAnimation* k = skeletonAnimation();
    return k ? k->state().AddEmptyAnimation(track, kEmptyMix, delay) : nullptr;
}

TrackEntry* BaseAnimate::ForceAnimation(std::string_view name, int track, float speed) {
    SkeletonAnimation* k = skeletonAnimation();
    if (!k)
        return nullptr;
    // A speed of 0 or less would divide the mix by zero and never end the clip.
    speed = std::max(speed, kMinSpeed);
    // Set rather than queued, so the clip takes the track over at once. It must not loop, because
    // the fade queued below is timed for a single pass.
    TrackEntry* e = k->state().SetAnimation(track, name, false);
    if (!e)
        return nullptr;
    e->holdPrevious = false;
    e->timeScale = speed;
    // At speed 2 a mix of 0.2 s becomes 0.1 s, at speed 0.5 it becomes 0.4 s, so the blend keeps
    // its proportion to the clip's playing time.
    e->mixDuration = e->mixDuration / speed;
    // The delay counts in the entry's own (scaled) time, so the fade starts
    // when the clip has played through once at any speed.
    k->state().AddEmptyAnimation(track, kEmptyMix, e->animationDuration());
    // This is the clip's own entry, not the empty one queued behind it, so what the caller changes
    // on it affects the clip.
    return e;
}

// The pose reset covers the whole skeleton, not just what this track moved, so tracks that are
// still playing have to pose it again on their next update.
void BaseAnimate::ClearTrack(int track) {
    if (SkeletonAnimation* k = skeletonAnimation()) {
        k->state().ClearTrack(track);
        k->skeleton().SetToSetupPose();
    }
}

void BaseAnimate::ClearTracks() {
    if (SkeletonAnimation* k = skeletonAnimation()) {
        k->state().ClearTracks();
        k->skeleton().SetToSetupPose();
    }
}

// Without a skeleton the handler is dropped, not kept for later. Nothing here looks for
// duplicates, so add a handler once per skeleton and not on each reuse of a pooled unit; the same
// holds for AddComplete and AddStart.
void BaseAnimate::AddEvent(TrackEntry::EventCallback handler) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->state().AddEventListener(std::move(handler));
}

void BaseAnimate::AddComplete(TrackEntry::Callback handler) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->state().AddCompleteListener(std::move(handler));
}

void BaseAnimate::AddStart(TrackEntry::Callback handler) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->state().AddStartListener(std::move(handler));
}

void BaseAnimate::SetAlpha(float alpha) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->skeleton().SetAlpha(alpha);
}

void BaseAnimate::SetSkin(std::string_view skinName) {
    SkeletonAnimation* k = skeletonAnimation();
    // An unknown skin is logged by the skeleton and changes nothing, pose included.
    if (k && k->skeleton().SetSkin(skinName))
        k->skeleton().SetToSetupPose();
}

void BaseAnimate::SetColor(Color color) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->skeleton().SetColor(color);
}

void BaseAnimate::FillColor(Color color) {
    SkeletonAnimation* r = render.Get();
    if (!r)
        return;
    MaterialProps props;
    props.fillColor = color;
    // White is the colour to pass to bring the phase back to 0; red, for example, gives 0.5.
    props.fillPhase = EngineEquality::Same(color, Color::White()) ? 0.0f : 0.5f;
    r->material = props;
}

// The value is passed on unclamped, unlike the speed of ForceAnimation, which belongs to a single
// entry and is kept above zero.
void BaseAnimate::SetSpeed(float speed) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->timeScale = speed;
}

void BaseAnimate::Flinch() {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->Flinch();
}

void BaseAnimate::FlinchPart(std::string_view clip) {
    if (SkeletonAnimation* k = skeletonAnimation())
        k->FlinchPart(clip);
}

} // namespace lw
