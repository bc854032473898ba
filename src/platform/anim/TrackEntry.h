#pragma once
// One clip played on one track of an AnimationState: made by SetAnimation,
// AddAnimation and the empty-animation calls, owned by the state.
//
// Lifetime: an entry stays valid while it is current or queued and through
// its own end notification. After that the state may reuse it for a later
// call, so callers read what they need (name, duration) right away and do
// not keep the pointer; the memory itself lives as long as the state.
//
// Times: trackTime is the entry's own clock, which runs at the frame's
// scaled delta × the component's timeScale × this entry's timeScale. Writing
// trackTime jumps there without firing the events in between; events at or
// after the new time fire as the clock passes them. delay, for a
// queued entry, is the trackTime of the entry before it at which this one
// becomes current (for an entry queued on an empty track, seconds of the
// component's time after the call).

#include "platform/ObjectArena.h"
#include "platform/anim/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace lw {

class AnimationState;

class TrackEntry {
public:
    // Entries are made with their skeleton's state, in the engine's arena.
    LW_ARENA_ALLOCATED
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    // Null for an empty animation.
    const SkeletonClip* animation() const { return m_clip; }
    // "<empty>" for an empty animation.
    std::string_view animationName() const;
    // One loop's length in seconds of the entry's own time (0 for an empty animation).
    float animationDuration() const { return m_clip ? m_clip->duration : 0.f; }
    bool IsEmptyAnimation() const { return m_clip == nullptr; }
    int trackIndex() const { return m_track; }
    // Where the entry is within its clip: trackTime wrapped for a looping
    // entry, held at the duration once a one-shot has played through.
    float AnimationTime() const;
    // True once trackTime has reached the duration (a looping entry stays
    // true after its first loop).
    bool IsComplete() const { return trackTime >= double(animationDuration()); }
    // The entry this one is fading in over (drawing only), or null.
    TrackEntry* mixingFrom() const { return m_mixingFrom; }
    // The entry queued after this one, or null.
    TrackEntry* next() const { return m_next; }

    bool loop = false;
    float timeScale = 1;
    double trackTime = 0;
    float delay = 0;
    // Seconds (in this entry's time) over which it fades in over what played
    // before; for an empty animation, over which the track fades out.
    float mixDuration = 0;
    float mixTime = 0;
    // Keep the previous entry's pose at full strength while this one fades in.
    bool holdPrevious = false;

    // Per-entry notifications, called before the state's own listeners. A
    // callback may replace the others but not itself while it runs.
    Callback start, complete, end;
    EventCallback event;

private:
    friend class AnimationState;
    void Reset();

    const SkeletonClip* m_clip = nullptr;
    TrackEntry* m_next = nullptr;
    TrackEntry* m_mixingFrom = nullptr;
    int m_track = 0;
    uint32_t m_serial = 0;
    bool m_fresh = true;   // has not advanced yet: an event at time 0 still fires
    double m_lastTime = 0; // trackTime after the last advance: a different value means the caller jumped
    bool m_ended = false;  // end has been queued
    bool m_cut = false;    // ended by a call made from a notification: its pending events are dropped
    bool m_inUse = false;
    bool m_releasePending = false;
};

} // namespace lw
