#pragma once
// The captain's stage opening: while Dylan has not joined the player, the
// camera presents the Captain, who jokes, before the waves start.
//
// Contract
// - At Start, on stage 11 of any mode with Dylan locked (else nothing, and
//   the battle's opening camera move runs as in every battle): the opening
//   move is switched off and its `complete` cleared, which holds the wave
//   loop; 1 s of game time; the end of the frame; a zoom onto the Captain
//   (speed 0.5, size × 0.6); his joke; 2 s; the camera back (speed 1); then
//   `complete` is set again. Without a Captain the presentation is skipped
//   (logged) and the waves are released at once.
// - Event log: "tutorial_step" of script "map11" (1 the zoom, 2 the joke,
//   3 the way back) and "tutorial_done".
// Frame loop only.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class GamePlay_Tutorials_Map11 final : public Component {
public:
    static constexpr int kStage = 11;
    static constexpr float kZoomSpeed = 0.5f;
    static constexpr float kZoom = 0.6f;
    static constexpr float kJoke = 2;

    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorials_Map11>&) {}

private:
    Routine IEAction();
};

} // namespace lw
