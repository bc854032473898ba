#pragma once
// The clips a skeleton plays: numbered tracks (0 to kMaxTracks - 1), each
// with a current entry and a queue, higher tracks posed over lower ones.
//
// Time: Update(delta) moves every track by delta (the caller passes the
// frame's scaled delta × its own time scale); each entry's clock runs at
// delta × its timeScale. A queued entry becomes current when the trackTime of
// the entry before it reaches the queued entry's delay; what was left of the
// step carries over to it, so a long step plays through several entries,
// loops and events exactly.
//
// Notifications (start, event, complete, end) are collected while all tracks
// advance and delivered after, in the order they happened within the step
// (ties: track order, then the order within the clip: a loop's events, its
// completion, the next loop's start). For each, the entry's own callback runs
// first, then the state's listeners in the order they were added.
//   start     an entry became current (also for empty animations).
//   event     the entry's clock crossed an event's time: once per crossing, at
//             most once per loop; an event at time 0 fires on the entry's
//             first update.
//   complete  a one-shot reached its duration (once), a looping entry the end
//             of each loop. Not for empty animations.
//   end       the entry stopped being current: replaced, cleared, or (an
//             empty animation) its fade finished. Queued entries that never
//             became current get no notifications.
// An event or complete exactly on a frame boundary belongs to the frame that
// reaches it (a tolerance of 10 µs absorbs the rounding of summed steps).
//
// Calls from inside a notification are safe: they take effect at once
// (GetCurrent shows them), their own notifications are delivered after the
// ones already pending, and the pending events and completions of an entry
// that such a call replaced or cleared are dropped. Outside Update, each call
// delivers its notifications before it returns (SetAnimation's start runs
// before the caller sees the entry). Update must not be called from inside a
// notification.
//
// Unknown clip names and tracks out of range are logged and return null. No
// allocation in steady state: entries are pooled, notifications go to a
// reserved list, names are compared in place.

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace lw {

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;

    explicit AnimationState(const SkeletonData* data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Clears every track (with end notifications) and takes new data.
    void SetData(const SkeletonData* data);
    const SkeletonData* data() const { return m_data; }

    // Replaces the track's current entry at once and drops its queue; the
    // new entry fades in over the old one for its mixDuration (the data's
    // defaultMix unless the caller changes it).
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const SkeletonClip* clip, bool loop);
    // Queues after the last entry of the track. delay > 0: that entry's
    // trackTime at which this one starts. delay <= 0: the end of that entry's
    // current loop (its duration for one not yet playing) plus delay, not
    // before 0. On an empty track the entry waits delay seconds (none when <= 0).
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const SkeletonClip* clip, bool loop, float delay);
    // An empty animation fades the track out over mixDuration to the tracks
    // below, then the track is empty (unless something is queued after it).
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    // Ends the current entry without a fade and drops the queue. The pose
    // keeps what the track last set (see Skeleton::SetToSetupPose).
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry, or null (also for tracks out of range).
    TrackEntry* GetCurrent(int track) const;

    void Update(float delta);
    // Poses the skeleton from the current entries (lowest track first).
    void Apply(Skeleton& skeleton) const;

    using Callback = TrackEntry::Callback;
    using EventCallback = TrackEntry::EventCallback;
    // State-wide listeners for every track; each returns an id for RemoveListener
    // (0, logged, for an empty callback).
    int AddStartListener(Callback cb);
    int AddCompleteListener(Callback cb);
    int AddEndListener(Callback cb);
    int AddEventListener(EventCallback cb);
    void RemoveListener(int id);

private:
    enum class NoteType : uint8_t { Start, Event, Complete, End };
    struct Note {
        NoteType type;
        TrackEntry* entry;
        const SkeletonEvent* event;
        double at; // seconds into the step
        uint32_t seq;
    };
    struct Track {
        TrackEntry* current = nullptr;
        TrackEntry* waiting = nullptr; // queued on an empty track, counting down its delay
        // What an entry that finished fading out in the last update keyed:
        // Apply settles those to the pose below instead of holding the last
        // partial value.
        uint8_t settledKeys = 0;
    };
    struct Listener {
        int id;
        NoteType type;
        Callback cb;
        EventCallback eventCb;
        bool removed = false;
    };

    Track* TrackAt(int track);
    TrackEntry* NewEntry(int track, const SkeletonClip* clip, bool loop);
    // mix < 0 keeps the data's default mix.
    TrackEntry* Set(int track, const SkeletonClip* clip, bool loop, float mix);
    TrackEntry* Add(int track, const SkeletonClip* clip, bool loop, float delay, float mix);
    void Clear(Track& t);
    TrackEntry* LastOf(Track& t) const;
    // The clip of that name; null, reported, when there is none (`caller` names the call in the report).
    const SkeletonClip* ClipNamed(std::string_view name, const char* caller) const;
    void DropQueue(TrackEntry* first);
    void Release(TrackEntry* e);
    void MixInto(TrackEntry* incoming, TrackEntry* outgoing);
    // Releases an entry that has faded out completely, noting what it keyed.
    void FadedOut(Track& t, TrackEntry* e);
    void Push(NoteType type, TrackEntry* e, const SkeletonEvent* ev, double at);
    void End(TrackEntry* e, double at);
    void AdvanceTrack(Track& t, double delta);
    void CollectClipNotes(TrackEntry& e, double from, double to, double atBase, double scale);
    void Drain();
    int AddListener(NoteType type, Callback cb, EventCallback eventCb);
    void Dispatch(const Note& n);

    const SkeletonData* m_data = nullptr;
    std::array<Track, kMaxTracks> m_tracks{};
    ArenaVector<std::unique_ptr<TrackEntry>> m_pool;
    ArenaVector<TrackEntry*> m_free;
    ArenaVector<TrackEntry*> m_toRelease;
    ArenaVector<Note> m_notes;
    ArenaVector<Listener> m_listeners;
    ArenaVector<Listener> m_addedWhileDraining;
    uint32_t m_seq = 0;
    uint32_t m_serial = 0;
    int m_nextListenerId = 1;
    bool m_updating = false;
    bool m_draining = false;
    bool m_listenersDirty = false;
};

} // namespace lw
