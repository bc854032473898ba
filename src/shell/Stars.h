#pragma once
// A row of stars: the stars won on a stage, with a reveal of the ones newly
// won. Used by the world map's stage markers, the stage board and the
// battle's victory board.
//
// Contract
// - Setup(n): star object i is shown iff i < n; a running reveal stops.
// - Show(oldStar, star, callback): a reveal routine (scaled game time, or
//   real time when `realTime` is set, as under a paused battle): the first
//   oldStar stars shown, 2 s, then for each star from oldStar on: shown iff
//   below `star`, and when shown the trigger "Action" on the animator of the
//   star's object or its parents and the sound "star", 0.2 s; then 0.5 s and
//   the callback (if any). A second Show replaces a running one.
// - shown(): the number of star objects shown now.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>
#include <vector>

namespace lw {

class Stars final : public Component {
public:
    static constexpr float kFirstWait = 2;
    static constexpr float kStarWait = 0.2f;
    static constexpr float kLastWait = 0.5f;

    std::vector<ObjectHandle> starObjs;
    bool realTime = false;

    void Setup(int star);
    RoutineHandle Show(int oldStar, int star, std::function<void()> callback);
    int shown() const;
    bool revealing() const { return IsRunning(m_reveal); }

    static void Reflect(Fields<Stars>& f) { f.Field("starObjs", &Stars::starObjs).Field("realTime", &Stars::realTime); }

private:
    // A wait of the row's own clock.
    struct Wait {
        float seconds;
        bool real;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const noexcept {
            h.promise().wait = {real ? WaitKind::RealTime : WaitKind::ScaledTime,
                                (real ? detail::RealNow() : detail::ScaledNow()) + seconds, nullptr, nullptr,
                                detail::FrameNow()};
        }
        void await_resume() const noexcept {}
    };
    Routine IEShow(int oldStar, int star, std::function<void()> callback);

    RoutineHandle m_reveal;
};

} // namespace lw
