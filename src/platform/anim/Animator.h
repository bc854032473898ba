#pragma once
// A state-machine animator (one layer): named states each playing a clip,
// bool and trigger parameters, transitions between states, clip events.
//
// Template fields: "controller" (an asset name under animators/ or the data
// inline, see AnimatorController.h), "speed", "unscaledTime".
//
// Frame (Update): first the last Play or CrossFade request made since the
// previous update is applied (requests do not act at once; the last one of
// a frame wins, so Play then CrossFade to the same state is a cross-fade).
// Then the clocks run by the frame's delta × speed × the state's speed, the
// playing state's notifications are collected, a finished cross-fade makes
// its destination current, the transitions of the current state are tested
// (any-state ones first, then in authored order; the first that holds
// starts, and the triggers it tested are consumed), and the notifications
// are delivered to the listeners.
//
// Notifications, by clip (for every loop of a looping clip, in time order):
//   start  the clip passes its time 0 (a state entered starts at its first update),
//   event  the clip passes an event's time (authored, or added with AddClipEvent),
//   end    the clip reaches its length (events at the length come first).
// During a cross-fade only the destination's clip reports; the source fades
// silently. Listeners may call anything here; Play and CrossFade take effect
// at the next update.
//
// Layer 0's current state is the source until a cross-fade completes.
// Unknown state and parameter names are logged once each and ignored.

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/anim/AnimatorController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

struct AnimatorListener {
    std::function<void(const AnimatorClip&)> start;
    std::function<void(const AnimatorClip&)> end;
    std::function<void(const AnimatorClip&, const AnimatorEvent&)> event;
};

class Animator final : public Component {
public:
    AnimatorControllerRef controller;
    float speed = 1;
    bool unscaledTime = false;

    // Swaps the controller and starts over in its default state with the
    // parameters' defaults. Listeners and added clip events of clips that the
    // new controller also has are kept. Not from inside a notification.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* data() const { return controller.data.get(); }

    // Jumps to the state at a normalised time (0: its start), ending any cross-fade.
    void Play(std::string_view state, float normalizedTime = 0);
    // Cross-fades from what plays now, over a duration given as a fraction of
    // the current state's clip length, or in seconds.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // Layer 0: the current state's name ("" without a controller), its clip,
    // and its normalised time (1 per clip length, counting on across loops).
    std::string_view GetCurrentStateName() const;
    bool IsCurrentState(std::string_view state) const { return GetCurrentStateName() == state; }
    const AnimatorClip* GetCurrentClip() const;
    float GetCurrentNormalizedTime() const;
    bool IsInTransition() const { return m_inTransition; }
    // The destination of the running cross-fade, or "".
    std::string_view GetNextStateName() const;

    // The controller's clip of that name, or null.
    const AnimatorClip* GetClip(std::string_view clip) const;
    // Adds an event to this animator's copy of a clip's events (other
    // animators of the same controller are not affected).
    bool AddClipEvent(std::string_view clip, AnimatorEvent event);

    int AddListener(AnimatorListener listener);
    void RemoveListener(int id);

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<Animator>& f) {
        f.Field("controller", &Animator::controller)
            .Field("speed", &Animator::speed)
            .Field("unscaledTime", &Animator::unscaledTime);
    }

private:
    struct Playing {
        int state = -1;
        double time = 0; // seconds of clip time
        bool fresh = true;
    };
    enum class RequestKind : uint8_t { None, Play, CrossFade };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = 0;
        float normalizedTime = 0;
        float duration = 0;
        bool durationNormalised = false;
    };
    enum class NoteKind : uint8_t { Start, Event, End };
    struct Note {
        NoteKind kind;
        const AnimatorClip* clip;
        const AnimatorEvent* event;
    };
    struct Subscriber {
        int id;
        AnimatorListener listener;
        bool removed = false;
    };

    void Initialise();
    void ApplyRequest();
    void StartTransition(int state, double seconds);
    void Advance(Playing& p, double dt, bool report);
    bool TransitionHolds(const AnimatorTransition& t) const;
    void Dispatch();
    double ClipLength(const Playing& p) const;
    void ReportUnknown(std::string_view what, std::string_view name) const;
    void InsertEvent(const AnimatorClip& clip, AnimatorEvent event);

    Playing m_current, m_next;
    bool m_inTransition = false;
    double m_transitionTime = 0, m_transitionDuration = 0;
    Request m_request;
    std::vector<uint8_t> m_values;                    // per parameter: bool value or trigger set
    std::vector<std::vector<AnimatorEvent>> m_events; // per clip: authored and added, by time
    std::vector<Note> m_notes;
    std::vector<Subscriber> m_subscribers;
    std::vector<Subscriber> m_addedWhileDispatching;
    std::vector<std::pair<int, AnimatorEvent>> m_eventsAddedWhileDispatching;
    mutable std::vector<std::string> m_reported;
    int m_nextId = 1;
    bool m_dispatching = false;
    bool m_subscribersDirty = false;
};

} // namespace lw
