/*
 * Drives one state machine over authored clips: setters only store a request or a parameter value,
 * and Update turns those into state changes, clock movement and listener calls. Update applies the
 * pending request, advances the clocks while Advance gathers notes, tests transitions, then lets
 * Dispatch deliver the notes. Notes hold pointers into the controller and into m_events, so
 * changes to events or listeners made during delivery wait in side lists until Dispatch has
 * emptied the notes. Initialise must have run for the present controller first, because m_values
 * and m_events are indexed by its parameters and clips.
 */
#include "platform/anim/Animator.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

// As for skeletons: marks within this of a frame's end belong to that frame.
constexpr double kAnimatorEps = 1e-5;
// Bounds the notes of one step when a long delta meets a very short looping clip. The clock still
// moves the full distance; only the oldest loops go unreported.
constexpr long long kAnimatorMaxLoopsPerStep = 1000;

} // namespace

void Animator::Awake() {
    Initialise();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    // Refused during delivery: pending notes point at the old controller's clips and at m_events,
    // and both are replaced below.
    if (!LW_CHECK(!m_dispatching))
        return;
    // Keep the events added to clips that the new controller shares by name.
    std::vector<std::pair<std::string, AnimatorEvent>> added;
    if (const AnimatorController* old = data())
        for (const AnimatorClip& clip : old->clips) {
            const std::vector<AnimatorEvent>& mine = m_events[size_t(clip.index)];
            // An event counts as added when no authored event of the clip has the same time,
            // function and parameter.
            for (const AnimatorEvent& e : mine)
                if (std::find_if(clip.events.begin(), clip.events.end(), [&](const AnimatorEvent& a) {
                        return a.time == e.time && a.function == e.function && a.parameter == e.parameter;
                    }) == clip.events.end())
                    added.emplace_back(clip.name, e);
        }
    // May free the old controller, which is why the list above holds copies of clip names and
    // events rather than pointers.
    controller.data = std::move(c);
    Initialise();
    // GetClip is asked first so that a clip absent from the new controller is dropped without an
    // error in the log. Times are clamped again, to the new clip's length.
    for (auto& [clip, e] : added)
        if (GetClip(clip))
            AddClipEvent(clip, std::move(e));
}

// Puts playback back to the default state at time 0, still fresh, and drops any pending request.
// Listeners and the list of reported names are left alone.
void Animator::Initialise() {
    m_current = {};
    m_next = {};
    m_inTransition = false;
    m_transitionTime = m_transitionDuration = 0;
    m_request = {};
    m_values.clear();
    m_events.clear();
    const AnimatorController* c = data();
    if (!c)
        return;
    // A trigger starts unset whatever its defaultValue; only bools take theirs.
    for (const AnimatorParameter& p : c->parameters)
        m_values.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue ? 1 : 0);
    // One list per clip in clip order, so a clip's index has to equal its position in the
    // controller's clips.
    for (const AnimatorClip& clip : c->clips)
        m_events.push_back(clip.events);
    m_current.state = c->defaultState;
    // Start, end and every event of one state in one frame, with room to spare.
    size_t most = 0;
    for (const auto& events : m_events)
        most = std::max(most, events.size());
    // Up to 6 events per clip gives the floor of 32 notes; 10 events give 10 * 4 + 8 = 48.
    m_notes.reserve(std::max<size_t>(32, most * 4 + 8));
    m_subscribers.reserve(4);
}

const AnimatorClip* Animator::GetClip(std::string_view clip) const {
    const AnimatorController* c = data();
    return c ? c->FindClip(clip) : nullptr;
}

bool Animator::AddClipEvent(std::string_view clip, AnimatorEvent event) {
    const AnimatorClip* c = GetClip(clip);
    if (!c) {
        ReportUnknown("clip", clip);
        return false;
    }
    if (m_dispatching) {
        // Pending notifications point into the event lists; add after them.
        m_eventsAddedWhileDispatching.emplace_back(c->index, std::move(event));
        return true;
    }
    InsertEvent(*c, std::move(event));
    return true;
}

// Keeps the list sorted by time, which Advance relies on to emit events in order. Must not run
// while notes are pending, since inserting moves the events they point to.
void Animator::InsertEvent(const AnimatorClip& clip, AnimatorEvent event) {
    const AnimatorClip* c = &clip;
    // An event at 3 s on a 2 s clip lands at 2 s and fires just before that clip's end.
    event.time = std::clamp(event.time, 0.f, c->length);
    std::vector<AnimatorEvent>& events = m_events[size_t(c->index)];
    // upper_bound places the event after those of equal time, so ties fire in the order they were
    // added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimatorEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    m_notes.reserve(m_notes.capacity() + 4);
}

void Animator::ReportUnknown(std::string_view what, std::string_view name) const {
    // Compared in place: a wrong name passed every frame builds nothing after the first report.
    for (const std::string& r : m_reported)
        if (r.size() == what.size() + 1 + name.size() && r.compare(0, what.size(), what) == 0 &&
            r.compare(what.size() + 1, std::string::npos, name) == 0)
            return;
    m_reported.push_back(std::string(what) + ":" + std::string(name));
    std::string owner = data() ? data()->name : std::string("(no controller)");
    LW_LOG_ERROR("animator \"" + owner + "\" has no " + std::string(what) + " \"" + std::string(name) + "\"");
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController* c = data();
    int s = c ? c->FindState(state) : -1;
    if (s < 0) {
        ReportUnknown("state", state);
        return;
    }
    // Overwrites any earlier request of the frame. An unknown name returns above and leaves that
    // earlier request standing.
    m_request = {RequestKind::Play, s, std::max(0.f, normalizedTime), 0, false};
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    const AnimatorController* c = data();
    int s = c ? c->FindState(state) : -1;
    if (s < 0) {
        ReportUnknown("state", state);
        return;
    }
    // The fraction is turned into seconds in ApplyRequest, because the source state it is measured
    // against is settled only then.
    m_request = {RequestKind::CrossFade, s, 0, std::max(0.f, normalizedDuration), true};
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    const AnimatorController* c = data();
    int s = c ? c->FindState(state) : -1;
    if (s < 0) {
        ReportUnknown("state", state);
        return;
    }
    m_request = {RequestKind::CrossFade, s, 0, std::max(0.f, seconds), false};
}

void Animator::SetTrigger(std::string_view parameter) {
    const AnimatorController* c = data();
    int p = c ? c->FindParameter(parameter) : -1;
    if (p < 0 || c->parameters[size_t(p)].type != AnimatorParameterType::Trigger) {
        ReportUnknown("trigger", parameter);
        return;
    }
    // Stays set across updates until a transition that tests it starts, or ResetTrigger clears it.
    m_values[size_t(p)] = 1;
}

void Animator::ResetTrigger(std::string_view parameter) {
    const AnimatorController* c = data();
    int p = c ? c->FindParameter(parameter) : -1;
    if (p < 0 || c->parameters[size_t(p)].type != AnimatorParameterType::Trigger) {
        ReportUnknown("trigger", parameter);
        return;
    }
    m_values[size_t(p)] = 0;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const AnimatorController* c = data();
    int p = c ? c->FindParameter(parameter) : -1;
    if (p < 0 || c->parameters[size_t(p)].type != AnimatorParameterType::Bool) {
        ReportUnknown("bool", parameter);
        return;
    }
    m_values[size_t(p)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view parameter) const {
    const AnimatorController* c = data();
    int p = c ? c->FindParameter(parameter) : -1;
    if (p < 0 || c->parameters[size_t(p)].type != AnimatorParameterType::Bool) {
        ReportUnknown("bool", parameter);
        return false;
    }
    return m_values[size_t(p)] != 0;
}

std::string_view Animator::GetCurrentStateName() const {
    const AnimatorController* c = data();
    if (!c || m_current.state < 0)
        return {};
    return c->states[size_t(m_current.state)].name;
}

std::string_view Animator::GetNextStateName() const {
    const AnimatorController* c = data();
    if (!c || !m_inTransition)
        return {};
    return c->states[size_t(m_next.state)].name;
}

const AnimatorClip* Animator::GetCurrentClip() const {
    const AnimatorController* c = data();
    if (!c || m_current.state < 0)
        return nullptr;
    return &c->clips[size_t(c->states[size_t(m_current.state)].clip)];
}

double Animator::ClipLength(const Playing& p) const {
    const AnimatorController* c = data();
    if (!c || p.state < 0)
        return 0;
    return c->clips[size_t(c->states[size_t(p.state)].clip)].length;
}

float Animator::GetCurrentNormalizedTime() const {
    double len = ClipLength(m_current);
    // A clip without length has no fraction to give: it reads 0 before its first advance and 1
    // after.
    if (len <= 0)
        return m_current.fresh ? 0.f : 1.f;
    return float(m_current.time / len);
}

int Animator::AddListener(AnimatorListener listener) {
    int id = m_nextId++;
    // Growing m_subscribers now could move the listener whose callback is running. A listener
    // added during delivery therefore hears its first notification in a later update.
    if (m_dispatching)
        m_addedWhileDispatching.push_back({id, std::move(listener)});
    else
        m_subscribers.push_back({id, std::move(listener)});
    return id;
}

void Animator::RemoveListener(int id) {
    for (Subscriber& s : m_subscribers)
        if (s.id == id) {
            // Erasing here could destroy the function being executed and shift the list under
            // Dispatch's loop. The flag silences the listener at once, and Dispatch erases it at
            // the end.
            if (m_dispatching) {
                s.removed = true;
                m_subscribersDirty = true;
            } else {
                std::erase_if(m_subscribers, [id](const Subscriber& x) { return x.id == id; });
            }
            return;
        }
    // Reached for a listener added and removed within the same delivery; nothing iterates this
    // list then, so it can be erased directly.
    std::erase_if(m_addedWhileDispatching, [id](const Subscriber& x) { return x.id == id; });
}

void Animator::ApplyRequest() {
    Request r = m_request;
    m_request = {};
    switch (r.kind) {
    case RequestKind::None:
        return;
    case RequestKind::Play:
        m_inTransition = false;
        // Play at 0.25 of a 2 s clip starts at 0.5 s. Being fresh, it reports an event lying
        // exactly at 0.5 s, but not the start mark at 0.
        m_current = {r.state, double(r.normalizedTime) * ClipLength({r.state, 0, true}), true};
        return;
    case RequestKind::CrossFade: {
        if (m_inTransition) {
            // What was fading in becomes the source of the new fade.
            m_current = m_next;
            m_inTransition = false;
        }
        // Measured after the promotion above, so an interrupted fade uses the length of the state
        // that was fading in: 0.25 of a 2 s clip is 0.5 s.
        double seconds = r.durationNormalised ? double(r.duration) * ClipLength(m_current) : double(r.duration);
        StartTransition(r.state, seconds);
        return;
    }
    }
}

// Zero or negative seconds cut straight to the state. Either way the state is fresh and reports
// nothing until Advance runs on it: in the same update when a request started it, in the next one
// when a transition did.
void Animator::StartTransition(int state, double seconds) {
    if (seconds <= 0) {
        m_inTransition = false;
        m_current = {state, 0, true};
        return;
    }
    m_next = {state, 0, true};
    m_inTransition = true;
    m_transitionTime = 0;
    m_transitionDuration = seconds;
}

// Moves one clock and, if report is set, appends a note for each mark crossed. Negative state
// speeds count as 0, so time never runs backwards.
void Animator::Advance(Playing& p, double dt, bool report) {
    const AnimatorController* c = data();
    const AnimatorStateData& st = c->states[size_t(p.state)];
    const AnimatorClip& clip = c->clips[size_t(st.clip)];
    double from = p.time;
    double to = from + dt * std::max(0.0, double(st.speed));
    bool fresh = p.fresh;
    p.time = to;
    p.fresh = false;
    if (!report)
        return;
    const std::vector<AnimatorEvent>& events = m_events[size_t(clip.index)];
    // A step covers marks after from and up to to, both shifted by the tolerance, so a mark on a
    // frame boundary fires once: with to at 0.499995, a mark at 0.5 fires now and not in the next
    // step. A fresh state lowers the bound so that a mark exactly at its starting time counts too,
    // even when dt is 0.
    double lo = fresh ? from - 2 * kAnimatorEps : from;
    auto crossed = [&](double x) { return x > lo + kAnimatorEps && x <= to + kAnimatorEps; };
    double len = clip.length;
    // Zero-length clips take this path even when looping, as the loop arithmetic below divides by
    // len. They report start and end together on the first advance.
    if (!clip.loop || len <= 0) {
        if (crossed(0))
            m_notes.push_back({NoteKind::Start, &clip, nullptr});
        for (const AnimatorEvent& e : events)
            if (crossed(e.time))
                m_notes.push_back({NoteKind::Event, &clip, &e});
        if (crossed(len))
            m_notes.push_back({NoteKind::End, &clip, nullptr});
        return;
    }
    // With len 1 and a step from 0.9 to 2.1, loops 0 to 2 are visited and give end, start, end,
    // start. The extra loop below is a margin for marks at a loop boundary; crossed discards
    // whatever lies outside the step.
    long long k0 = std::max(0LL, (long long)std::floor((lo + kAnimatorEps) / len) - 1);
    long long k1 = (long long)std::floor((to + kAnimatorEps) / len);
    if (k1 - k0 > kAnimatorMaxLoopsPerStep)
        k0 = k1 - kAnimatorMaxLoopsPerStep;
    for (long long k = k0; k <= k1; ++k) {
        double base = double(k) * len;
        if (crossed(base))
            m_notes.push_back({NoteKind::Start, &clip, nullptr});
        for (const AnimatorEvent& e : events)
            if (crossed(base + e.time))
                m_notes.push_back({NoteKind::Event, &clip, &e});
        if (crossed(base + len))
            m_notes.push_back({NoteKind::End, &clip, nullptr});
    }
}

// Only tests; Update clears the triggers once the transition is chosen. With neither exit time nor
// conditions it holds at once.
bool Animator::TransitionHolds(const AnimatorTransition& t) const {
    if (t.hasExitTime) {
        double len = ClipLength(m_current);
        // Counts on across loops: an exit time of 0.9 on a looping 3 s clip is met from 2.7 s
        // onwards, not just near the end of each loop.
        double normalised = len > 0 ? m_current.time / len : (m_current.fresh ? 0.0 : 1.0);
        if (normalised + kAnimatorEps < double(t.exitTime))
            return false;
    }
    for (const AnimatorCondition& cond : t.conditions) {
        bool v = m_values[size_t(cond.parameter)] != 0;
        const AnimatorParameter& p = data()->parameters[size_t(cond.parameter)];
        // A trigger condition needs the trigger set and ignores cond.value; a bool must equal it.
        if (p.type == AnimatorParameterType::Trigger ? !v : v != cond.value)
            return false;
    }
    return true;
}

void Animator::Update() {
    const AnimatorController* c = data();
    if (!c)
        return;
    ApplyRequest();
    double dt = double(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * std::max(0.0, double(speed));

    if (m_inTransition) {
        Advance(m_current, dt, false);
        Advance(m_next, dt, true);
        // Fade time follows the animator's speed but not the speed of either state.
        m_transitionTime += dt;
        if (m_transitionTime + kAnimatorEps >= m_transitionDuration) {
            // The destination keeps its clock and is no longer fresh, so its start is not reported
            // again.
            m_current = m_next;
            m_inTransition = false;
        }
    } else {
        Advance(m_current, dt, true);
    }

    // Tested afresh rather than as an else, so a fade that ended just above can lead into the next
    // transition in the same update. While a fade runs, none are tested.
    if (!m_inTransition) {
        for (const AnimatorTransition& t : c->transitions) {
            // A negative from means any state; such a transition is skipped when its target is
            // already current, or it would keep restarting it.
            if (t.from >= 0 ? t.from != m_current.state : t.to == m_current.state)
                continue;
            if (!TransitionHolds(t))
                continue;
            // Only the triggers of the chosen transition are consumed; others stay set for later
            // updates.
            for (const AnimatorCondition& cond : t.conditions)
                if (c->parameters[size_t(cond.parameter)].type == AnimatorParameterType::Trigger)
                    m_values[size_t(cond.parameter)] = 0;
            StartTransition(t.to, t.duration);
            break;
        }
    }
    // Runs last, so a listener may already see a new current state while it is told about the
    // previous state's clip.
    Dispatch();
}

void Animator::Dispatch() {
    if (m_notes.empty())
        return;
    m_dispatching = true;
    for (size_t i = 0; i < m_notes.size(); ++i) {
        Note n = m_notes[i];
        for (size_t k = 0; k < m_subscribers.size(); ++k) {
            Subscriber& s = m_subscribers[k];
            if (s.removed)
                continue;
            switch (n.kind) {
            case NoteKind::Start:
                if (s.listener.start)
                    s.listener.start(*n.clip);
                break;
            case NoteKind::Event:
                if (s.listener.event)
                    s.listener.event(*n.clip, *n.event);
                break;
            case NoteKind::End:
                if (s.listener.end)
                    s.listener.end(*n.clip);
                break;
            }
        }
    }
    // The notes go before the waiting events are inserted, since those insertions move the events
    // that notes point to.
    m_notes.clear();
    m_dispatching = false;
    if (m_subscribersDirty) {
        std::erase_if(m_subscribers, [](const Subscriber& s) { return s.removed; });
        m_subscribersDirty = false;
    }
    for (Subscriber& s : m_addedWhileDispatching)
        m_subscribers.push_back(std::move(s));
    m_addedWhileDispatching.clear();
    // Indices still match, because SetController refuses to swap during delivery.
    for (auto& [clip, e] : m_eventsAddedWhileDispatching)
        InsertEvent(data()->clips[size_t(clip)], std::move(e));
    m_eventsAddedWhileDispatching.clear();
}

} // namespace lw
