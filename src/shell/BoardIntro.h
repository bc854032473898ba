#pragma once
// The intro of a new player, a board of the start scene: plays its
// animations one after another, each held on its last pose for 4 seconds,
// then starts stage 1 of normal mode in "GamePlay". One press of the skip
// button (Next) ends the current animation at once, a second one the hold.
// Waits run in game time. Opening the board again while the intro runs
// does not start it twice.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonGraphic.h"
#include "shell/IBoard.h"

#include <string>
#include <vector>

namespace lw {

class BoardIntro final : public Component, public IBoard {
public:
    static constexpr float kHoldSeconds = 4;

    Handle<SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> states;
    bool ignore = false;

    void OnBegin() override;
    void OnClose() override {}
    void Next() { ignore = true; }
    bool isPlaying() const { return IsRunning(m_intro); }

    static void Reflect(Fields<BoardIntro>& f) {
        f.Field("skeletonGraphic", &BoardIntro::skeletonGraphic).Field("states", &BoardIntro::states);
    }

private:
    Routine IEIntro();
    RoutineHandle m_intro;
};

} // namespace lw
