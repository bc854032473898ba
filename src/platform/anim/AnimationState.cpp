/*
 * Plays skeleton clips on numbered tracks, mixes from one clip to the next and tells callbacks
 * what happened. A track holds a current entry, the entries queued behind it and, through the
 * current one, an outgoing entry that is fading. Update moves the tracks and gathers notes, sorts
 * them by time, and Drain then delivers them; Set, Add and Clear push notes and drain at once, or
 * leave them to the drain already running. Released entries return to the pool only when a drain
 * ends. Apply should follow Update each frame, as it turns the tracks into a pose using keys that
 * last for one update.
 */
#include "platform/anim/AnimationState.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// Summed frame steps drift by far less than this; events and queue starts
// that land within it of a frame's end belong to that frame.
constexpr double kEps = 1e-5;
// A pathological step (tiny looping clip, huge delta) plays at most this many loops.
constexpr long long kMaxLoopsPerStep = 1000;
// The number of entries made up front; NewEntry adds more when they are all in use.
constexpr int kPooledEntries = 8;
constexpr size_t kReservedNotes = 64;

// 0 at a clip's start and end, 1 in its middle, smooth across loops.
float Bump(float u) {
    return 0.5f - 0.5f * std::cos(2.0f * kPi * u);
}

// Rounds to steps of 1e-7 s, so 0.1 + 0.2 and 0.3 both become 3000000 and count as the same
// moment. Comparing integers also keeps the order transitive, as std::sort requires, which a
// tolerance test would not.
int64_t Quantise(double at) {
    return std::llround(at * 1e7);
}

enum : uint8_t { kKeySprite = 1, kKeyTint = 2, kKeyOffset = 4, kKeyPulse = 8 };

// One keyed property of a mix: between the two clips' values while both key
// it, else the clip that keys it is blended over what the property holds
// (the outgoing one by its remaining weight).
template <class T>
void BlendKeyed(T& value, bool fromKeys, T fromValue, bool toKeys, T toValue, float a, float fromWeight,
                T (*lerp)(T, T, float)) {
    // With a = 0.25 and only the incoming clip keying the property, the value moves a quarter of
    // the way to that clip's. If neither clip keys it, the value is left alone.
    if (fromKeys && toKeys)
        value = lerp(fromValue, toValue, a);
    else if (fromKeys)
        value = lerp(value, fromValue, fromWeight);
    else if (toKeys)
        value = lerp(value, toValue, a);
}

// A null clip is an empty animation and keys nothing.
uint8_t KeysOf(const SkeletonClip* c) {
    if (!c)
        return 0;
    return uint8_t((c->keysSprite ? kKeySprite : 0) | (c->keysTint ? kKeyTint : 0) | (c->keysOffset ? kKeyOffset : 0) |
                   (c->keysPulse ? kKeyPulse : 0));
}

} // namespace

std::string_view TrackEntry::animationName() const {
    return m_clip ? std::string_view(m_clip->name) : std::string_view("<empty>");
}

// For a clip of 2 s, a track time of 5 gives 1 when looping and 2 when not. An exact multiple such
// as 4 wraps to 0, and a negative time counts as 0.
float TrackEntry::AnimationTime() const {
    float d = animationDuration();
    if (d <= 0)
        return 0;
    if (loop)
        return float(std::fmod(std::max(0.0, trackTime), double(d)));
    return float(std::clamp(trackTime, 0.0, double(d)));
}

// Runs when an entry is released as well as when it is handed out, so callbacks and whatever they
// captured are dropped on release.
void TrackEntry::Reset() {
    loop = false;
    timeScale = 1;
    trackTime = 0;
    delay = 0;
    mixDuration = 0;
    mixTime = 0;
    holdPrevious = false;
    start = nullptr;
    complete = nullptr;
    end = nullptr;
    event = nullptr;
    m_clip = nullptr;
    m_next = nullptr;
    m_mixingFrom = nullptr;
    m_track = 0;
    m_fresh = true;
    m_lastTime = 0;
    m_ended = false;
    m_cut = false;
    m_inUse = false;
    m_releasePending = false;
}

AnimationState::AnimationState(const SkeletonData* data) : m_data(data) {
    m_pool.reserve(kPooledEntries * 2);
    m_free.reserve(kPooledEntries * 2);
    m_toRelease.reserve(kPooledEntries * 2);
    for (int i = 0; i < kPooledEntries; ++i) {
        m_pool.push_back(std::make_unique<TrackEntry>());
        m_free.push_back(m_pool.back().get());
    }
    m_notes.reserve(kReservedNotes);
    m_listeners.reserve(8);
    m_addedWhileDraining.reserve(4);
}

AnimationState::~AnimationState() = default;

// The tracks are cleared first because their entries point at clips of the old data.
void AnimationState::SetData(const SkeletonData* data) {
    ClearTracks();
    m_data = data;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
    if (!LW_CHECK(track >= 0 && track < kMaxTracks))
        return nullptr;
    return &m_tracks[size_t(track)];
}

// Unlike TrackAt, an out-of-range track just gives null here without going through LW_CHECK.
TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= kMaxTracks)
        return nullptr;
    return m_tracks[size_t(track)].current;
}

TrackEntry* AnimationState::NewEntry(int track, const SkeletonClip* clip, bool loop) {
    TrackEntry* e;
    if (m_free.empty()) {
        m_pool.push_back(std::make_unique<TrackEntry>());
        e = m_pool.back().get();
        // Keep the bookkeeping lists able to hold every entry without growing mid-frame.
        m_free.reserve(m_pool.capacity());
        m_toRelease.reserve(m_pool.capacity());
    } else {
        e = m_free.back();
        m_free.pop_back();
    }
    e->Reset();
    e->m_clip = clip;
    e->loop = loop;
    e->m_track = track;
    e->m_serial = ++m_serial;
    e->m_inUse = true;
    // The starting value for a mix; Set and Add replace it when they are given a mix of zero or
    // more.
    e->mixDuration = m_data ? m_data->defaultMix : 0;
    return e;
}

// Only marks the entry: pending notes and running callbacks may still point at it, so Drain
// recycles it at its end. The guards keep an entry from entering the list twice, which would put
// it in the free list twice.
void AnimationState::Release(TrackEntry* e) {
    if (!e || !e->m_inUse || e->m_releasePending)
        return;
    e->m_releasePending = true;
    m_toRelease.push_back(e);
}

// Queued entries have not started, so they go without an End note. The next link is read before it
// is cut.
void AnimationState::DropQueue(TrackEntry* first) {
    for (TrackEntry* e = first; e;) {
        TrackEntry* next = e->m_next;
        e->m_next = nullptr;
        Release(e);
        e = next;
    }
}

// Keeps one outgoing entry at most. If B is still mixing from A when C arrives, C mixes from B and
// A is released at once. An outgoing entry with a clip is not released here, since its pose is
// needed until the fade is over.
void AnimationState::MixInto(TrackEntry* incoming, TrackEntry* outgoing) {
    if (!outgoing)
        return;
    TrackEntry* from = outgoing;
    if (!outgoing->m_clip) {
        // An empty animation has no pose of its own: what it was fading out
        // fades on under the new entry.
        from = outgoing->m_mixingFrom;
        outgoing->m_mixingFrom = nullptr;
        Release(outgoing);
    } else if (outgoing->m_mixingFrom) {
        Release(outgoing->m_mixingFrom);
        outgoing->m_mixingFrom = nullptr;
    }
    if (incoming->m_mixingFrom && incoming->m_mixingFrom != from)
        Release(incoming->m_mixingFrom);
    incoming->m_mixingFrom = from;
}

// Remembers the clip's keys for this update, so Apply takes those properties back to the setup
// pose. Without it, a property keyed only by the faded clip would stay at its last blended value.
void AnimationState::FadedOut(Track& t, TrackEntry* e) {
    t.settledKeys |= KeysOf(e->m_clip);
    Release(e);
}

void AnimationState::Push(NoteType type, TrackEntry* e, const SkeletonEvent* ev, double at) {
    m_notes.push_back({type, e, ev, at, m_seq++});
}

// Sends End once per entry. During a drain the entry is also marked as cut, so its events and
// completions still waiting in the list are not delivered. A switch inside Update does not cut,
// and the notes from the entry's last stretch go out.
void AnimationState::End(TrackEntry* e, double at) {
    if (e->m_ended)
        return;
    e->m_ended = true;
    if (m_draining)
        e->m_cut = true;
    Push(NoteType::End, e, nullptr, at);
}

TrackEntry* AnimationState::LastOf(Track& t) const {
    // An entry sits in `waiting` only while the track has no current one, so one of the two starts
    // the whole chain.
    TrackEntry* e = t.current ? t.current : t.waiting;
    while (e && e->m_next)
        e = e->m_next;
    return e;
}

const SkeletonClip* AnimationState::ClipNamed(std::string_view name, const char* caller) const {
    const SkeletonClip* clip = m_data ? m_data->FindClip(name) : nullptr;
    if (!clip) {
        if (m_data)
            m_data->ReportUnknown("animation", name);
        else
            LW_LOG_ERROR(std::string(caller) + "(\"" + std::string(name) + "\") without skeleton data");
    }
    return clip;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* clip = ClipNamed(name, "SetAnimation");
    return clip ? Set(track, clip, loop, -1) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const SkeletonClip* clip, bool loop) {
    if (!LW_CHECK(clip != nullptr))
        return nullptr;
    return Set(track, clip, loop, -1);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonClip* clip = ClipNamed(name, "AddAnimation");
    return clip ? Add(track, clip, loop, delay, -1) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const SkeletonClip* clip, bool loop, float delay) {
    if (!LW_CHECK(clip != nullptr))
        return nullptr;
    return Add(track, clip, loop, delay, -1);
}

// The empty animation is an entry without a clip: it fades out what is playing and, with nothing
// queued behind it, leaves the track empty.
TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    return Set(track, nullptr, false, std::max(0.f, mixDuration));
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return Add(track, nullptr, false, delay, std::max(0.f, mixDuration));
}

// A negative `mix` keeps the default from the skeleton data. The whole queue is dropped, and End
// for the old entry is pushed before Start for the new one.
TrackEntry* AnimationState::Set(int track, const SkeletonClip* clip, bool loop, float mix) {
    Track* t = TrackAt(track);
    if (!t)
        return nullptr;
    TrackEntry* e = NewEntry(track, clip, loop);
    if (mix >= 0)
        e->mixDuration = mix;
    if (t->waiting) {
        DropQueue(t->waiting);
        t->waiting = nullptr;
    }
    if (TrackEntry* old = t->current) {
        DropQueue(old->m_next);
        old->m_next = nullptr;
        End(old, 0);
        MixInto(e, old);
    }
    t->current = e;
    Push(NoteType::Start, e, nullptr, 0);
    // Outside a notification, Start is delivered here, before the caller has the entry, so a
    // `start` callback set on the returned entry comes too late for it; listeners do hear it.
    Drain();
    return e;
}

TrackEntry* AnimationState::Add(int track, const SkeletonClip* clip, bool loop, float delay, float mix) {
    Track* t = TrackAt(track);
    if (!t)
        return nullptr;
    TrackEntry* e = NewEntry(track, clip, loop);
    if (mix >= 0)
        e->mixDuration = mix;
    TrackEntry* last = LastOf(*t);
    if (!last) {
        // With nothing ahead of it, the entry's delay runs in real time from now, and AdvanceTrack
        // counts it down.
        if (delay > 0) {
            e->delay = delay;
            t->waiting = e;
        } else {
            t->current = e;
            Push(NoteType::Start, e, nullptr, 0);
        }
    } else {
        // The stored delay is a point on the previous entry's track time. Zero or less is measured
        // back from that entry's end: for a current looping clip of 2 s at time 5, the loop ends
        // at ceil(5 / 2) * 2 = 6, so a delay of -0.5 becomes 5.5. After an empty animation the
        // base is its fade time.
        if (delay <= 0) {
            double base;
            if (!last->m_clip) {
                base = last->mixDuration;
            } else {
                double d = last->m_clip->duration;
                base = d;
                // A looping entry already playing ends its current loop first.
                if (last == t->current && last->loop && d > 0)
                    base = std::max(d, std::ceil((last->trackTime - kEps) / d) * d);
            }
            delay = float(std::max(0.0, base + double(delay)));
        }
        e->delay = delay;
        last->m_next = e;
    }
    Drain();
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (Track* t = TrackAt(track))
        Clear(*t);
    Drain();
}

void AnimationState::ClearTracks() {
    // All tracks are cleared before the drain, so the first End callback already finds every one
    // of them empty.
    for (Track& t : m_tracks)
        Clear(t);
    Drain();
}

// Stops without a fade. The clip's keys are not added to settledKeys, so its last pose stays on
// the skeleton unless something else keys those properties.
void AnimationState::Clear(Track& t) {
    if (t.waiting) {
        DropQueue(t.waiting);
        t.waiting = nullptr;
    }
    if (TrackEntry* c = t.current) {
        DropQueue(c->m_next);
        c->m_next = nullptr;
        if (c->m_mixingFrom) {
            Release(c->m_mixingFrom);
            c->m_mixingFrom = nullptr;
        }
        End(c, 0);
        Release(c);
        t.current = nullptr;
    }
}

void AnimationState::Update(float delta) {
    // A nested call would move the tracks and sort the notes while Drain is walking through them.
    if (m_draining) {
        LW_LOG_ERROR("AnimationState::Update called from inside one of its notifications");
        return;
    }
    double d = delta > 0 ? double(delta) : 0.0; // also maps NaN to 0
    m_updating = true;
    for (Track& t : m_tracks) {
        // Keys of faded entries count for one update only; after that, Apply leaves those
        // properties to whoever sets them.
        t.settledKeys = 0;
        if (t.current || t.waiting)
            AdvanceTrack(t, d);
    }
    m_updating = false;
    // `at` is in seconds from the start of the step, so notes of different tracks interleave by
    // time. On a tie the push order decides, which keeps an End ahead of the Start that follows
    // it.
    std::sort(m_notes.begin(), m_notes.end(), [](const Note& a, const Note& b) {
        int64_t qa = Quantise(a.at), qb = Quantise(b.at);
        return qa != qb ? qa < qb : a.seq < b.seq;
    });
    Drain();
}

// Each pass plays one entry up to a switch or the end of the step, and what is left of the step
// goes to the next entry. `consumed` and `rem` are real seconds, while `from` and `to` are track
// time, scaled by the entry's timeScale.
void AnimationState::AdvanceTrack(Track& t, double delta) {
    double consumed = 0, rem = delta;
    for (int guard = 0; guard < 256; ++guard) {
        TrackEntry* cur = t.current;
        if (!cur) {
            TrackEntry* w = t.waiting;
            if (!w)
                return;
            if (double(w->delay) > rem + kEps) {
                w->delay -= float(rem);
                return;
            }
            double used = std::clamp(double(w->delay), 0.0, rem);
            consumed += used;
            rem -= used;
            w->delay = 0;
            t.waiting = nullptr;
            t.current = w;
            Push(NoteType::Start, w, nullptr, consumed);
            continue;
        }

        double scale = cur->timeScale > 0 ? double(cur->timeScale) : 0.0;
        double from = cur->trackTime;
        double to = from + rem * scale;
        TrackEntry* nx = cur->m_next;
        bool switching = false;
        if (nx) {
            // A start point already passed means switching right away. Otherwise `to` is cut to
            // it: from 0.9 to 1.1 with a delay of 1.0, this entry stops at 1.0 and, at scale 1,
            // the next one gets the remaining 0.1 s.
            double at = std::max(double(nx->delay), from);
            if (at <= to + kEps) {
                switching = true;
                to = std::max(from, std::min(at, to));
            }
        }
        bool fadedOut = false;
        // An empty entry leaves the track once its fade is done, but with a successor queued it
        // stays until that one takes over.
        if (!cur->m_clip && !nx) {
            double fadeEnd = from + std::max(0.0, double(cur->mixDuration - cur->mixTime));
            if (fadeEnd <= to + kEps) {
                fadedOut = true;
                to = std::max(from, std::min(fadeEnd, to));
            }
        }

        if (from != cur->m_lastTime)
            cur->m_fresh = true; // moved by the caller: what lies at the new time is still to come
        if (cur->m_clip)
            CollectClipNotes(*cur, from, to, consumed, scale);
        cur->m_fresh = false;
        double advanced = to - from;
        // Turns track time back into real time: 0.2 advanced at scale 2 used 0.1 s. An entry that
        // neither switches nor fades out uses the whole rest of the step.
        double used = (switching || fadedOut) ? (scale > 0 ? std::min(rem, advanced / scale) : 0.0) : rem;
        cur->trackTime = to;
        cur->m_lastTime = to;
        cur->mixTime += float(advanced);
        if (TrackEntry* mf = cur->m_mixingFrom) {
            // A mix duration of 0 is over on the first update.
            if (cur->mixTime >= cur->mixDuration) {
                FadedOut(t, mf);
                cur->m_mixingFrom = nullptr;
            } else {
                // The outgoing clip keeps moving at its own speed, but no notes are collected for
                // it, so its events stay silent during the fade.
                mf->trackTime += used * std::max(0.0, double(mf->timeScale));
            }
        }
        consumed += used;
        rem = std::max(0.0, rem - used);

        if (fadedOut) {
            if (cur->m_mixingFrom) {
                FadedOut(t, cur->m_mixingFrom);
                cur->m_mixingFrom = nullptr;
            }
            End(cur, consumed);
            Release(cur);
            t.current = nullptr;
            return;
        }
        if (!switching)
            return;
        cur->m_next = nullptr;
        End(cur, consumed);
        t.current = nx;
        MixInto(nx, cur);
        Push(NoteType::Start, nx, nullptr, consumed);
    }
    // Reached when the passes run out, for instance on a long queue of entries with no length; the
    // rest of the step is dropped.
    LW_LOG_ERROR("a track switched entries too often in one step");
}

void AnimationState::CollectClipNotes(TrackEntry& e, double from, double to, double atBase, double scale) {
    const SkeletonClip& c = *e.m_clip;
    double d = c.duration;
    // A fresh entry also reports what lies exactly at its start (time 0, or where it was moved to).
    double lo = e.m_fresh ? from - 2 * kEps : from;
    // The interval is open at its start and closed at its end, with both shifted by kEps. An event
    // at 1.000005 is reported by the step that ends at 1.0 and not again by the next, which begins
    // there.
    auto crossed = [&](double x) { return x > lo + kEps && x <= to + kEps; };
    // Gives the real time within the step: with atBase 0.05, from 0 and scale 2, a point at 0.2
    // lands at 0.15.
    auto atOf = [&](double x) { return scale > 0 ? atBase + std::max(0.0, x - from) / scale : atBase; };

    // Clips without length come here even when looping, which avoids dividing by zero below; they
    // complete once, on their first step.
    if (!e.loop || d <= 0) {
        for (const SkeletonEvent& ev : c.events)
            if (crossed(ev.time))
                Push(NoteType::Event, &e, &ev, atOf(ev.time));
        if (crossed(d))
            Push(NoteType::Complete, &e, nullptr, atOf(d));
        return;
    }
    // Starts a loop early so that rounding at a boundary loses nothing; crossed() rejects the
    // surplus. For a 1 s clip going from 1.9 to 2.1, loops 0 to 2 are checked: loop 1 gives
    // Complete at 2.0, then loop 2 gives an event at its time 0.
    long long k0 = std::max(0LL, (long long)std::floor((lo + kEps) / d) - 1);
    long long k1 = (long long)std::floor((to + kEps) / d);
    // Keeps the latest loops and drops the notes of the older ones.
    if (k1 - k0 > kMaxLoopsPerStep)
        k0 = k1 - kMaxLoopsPerStep;
    for (long long k = k0; k <= k1; ++k) {
        double base = double(k) * d;
        for (const SkeletonEvent& ev : c.events)
            if (crossed(base + ev.time))
                Push(NoteType::Event, &e, &ev, atOf(base + ev.time));
        if (crossed(base + d))
            Push(NoteType::Complete, &e, nullptr, atOf(base + d));
    }
}

void AnimationState::Drain() {
    // A call from inside a callback returns here, and the outer loop reaches the new notes. During
    // Update they wait until they are sorted.
    if (m_draining || m_updating)
        return;
    m_draining = true;
    // Index loop: notifications may queue more notes behind the current one.
    for (size_t i = 0; i < m_notes.size(); ++i) {
        // Copied because a callback may push notes and make the vector reallocate.
        Note n = m_notes[i];
        Dispatch(n);
    }
    m_notes.clear();
    m_draining = false;

    if (m_listenersDirty) {
        std::erase_if(m_listeners, [](const Listener& l) { return l.removed; });
        m_listenersDirty = false;
    }
    for (Listener& l : m_addedWhileDraining)
        m_listeners.push_back(std::move(l));
    m_addedWhileDraining.clear();

    // Recycling comes last, since the notes delivered above point at these entries.
    for (TrackEntry* e : m_toRelease) {
        e->Reset();
        m_free.push_back(e);
    }
    m_toRelease.clear();
}

// The entry's own callback runs before the listeners. For a cut entry, events and completions
// return early and skip the listeners too, while Start and End are still delivered.
void AnimationState::Dispatch(const Note& n) {
    TrackEntry& e = *n.entry;
    switch (n.type) {
    case NoteType::Start:
        if (e.start)
            e.start(e);
        break;
    case NoteType::Event:
        if (e.m_cut)
            return;
        if (e.event)
            e.event(e, *n.event);
        break;
    case NoteType::Complete:
        if (e.m_cut)
            return;
        if (e.complete)
            e.complete(e);
        break;
    case NoteType::End:
        if (e.end)
            e.end(e);
        break;
    }
    // Listeners added meanwhile wait in m_addedWhileDraining, so this list does not move.
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        Listener& l = m_listeners[i];
        if (l.removed || l.type != n.type)
            continue;
        if (n.type == NoteType::Event)
            l.eventCb(e, *n.event);
        else
            l.cb(e);
    }
}

// An empty callback gives 0. A listener added from a notification hears nothing of the current
// drain, not even notes still to come.
int AnimationState::AddListener(NoteType type, Callback cb, EventCallback eventCb) {
    if (!LW_CHECK(type == NoteType::Event ? eventCb != nullptr : cb != nullptr))
        return 0;
    int id = m_nextListenerId++;
    Listener l{id, type, std::move(cb), std::move(eventCb)};
    if (m_draining)
        m_addedWhileDraining.push_back(std::move(l));
    else
        m_listeners.push_back(std::move(l));
    return id;
}

int AnimationState::AddStartListener(Callback cb) {
    return AddListener(NoteType::Start, std::move(cb), nullptr);
}

int AnimationState::AddCompleteListener(Callback cb) {
    return AddListener(NoteType::Complete, std::move(cb), nullptr);
}

int AnimationState::AddEndListener(Callback cb) {
    return AddListener(NoteType::End, std::move(cb), nullptr);
}

int AnimationState::AddEventListener(EventCallback cb) {
    return AddListener(NoteType::Event, nullptr, std::move(cb));
}

void AnimationState::RemoveListener(int id) {
    for (Listener& l : m_listeners)
        if (l.id == id) {
            // Only flagged during a drain, because erasing would shift the list under Dispatch and
            // could destroy the callback that is running.
            if (m_draining) {
                l.removed = true;
                m_listenersDirty = true;
            } else {
                std::erase_if(m_listeners, [id](const Listener& x) { return x.id == id; });
            }
            return;
        }
    // The listener may have been added during this same drain and not have joined the main list
    // yet.
    std::erase_if(m_addedWhileDraining, [id](const Listener& x) { return x.id == id; });
}

void AnimationState::Apply(Skeleton& skeleton) const {
    SkeletonPose& p = skeleton.pose();
    const SkeletonPose setup = skeleton.SetupPose();

    // Properties that something keys this frame are blended up from the
    // setup pose; the others keep what was last set.
    uint8_t keys = 0;
    // The outgoing clip's keys count as well, so a property that only it keys is rebuilt from the
    // setup pose each frame instead of blending onto last frame's result.
    for (const Track& t : m_tracks) {
        keys |= t.settledKeys;
        if (t.current)
            keys |=
                KeysOf(t.current->m_clip) | KeysOf(t.current->m_mixingFrom ? t.current->m_mixingFrom->m_clip : nullptr);
    }
    if (keys & kKeySprite)
        p.sprite = setup.sprite;
    if (keys & kKeyTint)
        p.tint = setup.tint;
    if (keys & kKeyOffset)
        p.offset = setup.offset;
    if (keys & kKeyPulse)
        p.scale = setup.scale;

    // Tracks are applied in order, so a higher track blends over the result of the lower ones.
    for (const Track& t : m_tracks) {
        const TrackEntry* to = t.current;
        if (!to)
            continue;
        const TrackEntry* from = to->m_mixingFrom;
        const SkeletonClip* toClip = to->m_clip;
        const SkeletonClip* fromClip = from ? from->m_clip : nullptr;
        // 0.05 s into a mix of 0.2 s gives a = 0.25 and an outgoing weight of 0.75, or 1 with
        // holdPrevious. The ramp runs even without an outgoing entry, so a first clip fades in
        // over the setup pose.
        float a = to->mixDuration > 0 ? Mathf::Clamp01(to->mixTime / to->mixDuration) : 1.f;
        float fromWeight = to->holdPrevious ? 1.f : 1.f - a;
        bool ft = fromClip && fromClip->keysTint, tt = toClip && toClip->keysTint;
        BlendKeyed(p.tint, ft, ft ? fromClip->tint : Color{}, tt, tt ? toClip->tint : Color{}, a, fromWeight,
                   &Color::Lerp);

        bool fo = fromClip && fromClip->keysOffset, to_ = toClip && toClip->keysOffset;
        bool fp = fromClip && fromClip->keysPulse, tp = toClip && toClip->keysPulse;
        // Only an offset or a pulse follows the bump through the clip.
        float toBump = (to_ || tp) && toClip->duration > 0 ? Bump(to->AnimationTime() / toClip->duration) : 0.f;
        float fromBump = (fo || fp) && fromClip->duration > 0 ? Bump(from->AnimationTime() / fromClip->duration) : 0.f;
        Vector2 fromOffset = fo ? fromClip->offset * fromBump : Vector2{};
        Vector2 toOffset = to_ ? toClip->offset * toBump : Vector2{};
        BlendKeyed(p.offset, fo, fromOffset, to_, toOffset, a, fromWeight, &Vector2::Lerp);

        // A pulse of 0.1 scales by 1.1 in the middle of the clip and by 1 at both ends.
        float fromScale = fp ? 1.f + fromClip->pulse * fromBump : 1.f;
        float toScale = tp ? 1.f + toClip->pulse * toBump : 1.f;
        BlendKeyed(p.scale, fp, fromScale, tp, toScale, a, fromWeight, &Mathf::LerpUnclamped);

        bool fs = fromClip && fromClip->keysSprite, ts = toClip && toClip->keysSprite;
        // Sprites cannot be blended, so they swap halfway through the mix. A sprite keyed only by
        // the outgoing clip goes once its weight falls below 0.5, showing the setup pose or a
        // lower track's sprite; with holdPrevious it stays until the mix ends.
        if (ts && fs)
            p.sprite = a >= 0.5f ? toClip->sprite : fromClip->sprite;
        else if (ts && a >= 0.5f)
            p.sprite = toClip->sprite;
        else if (fs && fromWeight >= 0.5f)
            p.sprite = fromClip->sprite;
    }
}

} // namespace lw
