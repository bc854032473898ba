#pragma once
// The menu guides' steps through the world map and the stage board: to a
// stage's marker, a hero into the battle team, and the Play button.
//
// Contract
// - SelectStage(stage), SelectHero(stage, hero), PlayStage(stage) return
//   the step's routine for the guide to await (it runs in the awaiting
//   routine, so it ends with it).
// - SelectStage: nothing when the stage board is open; else every button
//   but the stage's marker (of the shown world) is locked, the hand points
//   at it in the "main" camera and, once the board is open, goes; 0.5 s
//   later everything is unlocked.
// - SelectHero: SelectStage, then nothing when the team holds the hero;
//   else the hand points at the first free team slot (all else locked; the
//   board's team tab first while another page hides the slot) and, once it
//   is tapped with the hero list shown, at the hero's entry, until the team
//   holds it; then everything is unlocked.
// - PlayStage: SelectStage, then every button but Play is locked and the
//   hand points at it; the step ends there, the hand stays until the battle
//   loads.
// - A step that finds no stage board, no marker (a stage outside the shown
//   world), no team slot, no entry, or a locked hero logs a warning,
//   unlocks everything, hides the hand and leaves failed() set; the guide
//   then ends. failed() is cleared as each step starts.
// Frame loop only; the pauses are in game time.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string_view>

namespace lw {

class BoardSelectStage;
class Hand;
enum class HeroID : int32_t;

class GameMenu_Tutorials_PlayHandle final : public Component {
public:
    static constexpr float kPause = 0.5f;

    Handle<Hand> hand;

    Routine SelectStage(int stage) { return IESelectStage(stage); }
    Routine SelectHero(int stage, HeroID heroID) { return IESelectHero(stage, heroID); }
    Routine PlayStage(int stage) { return IEPlayStage(stage); }
    bool failed() const { return m_failed; }

    // The menu's stage board, or null.
    static BoardSelectStage* boardSelectStage();

    static void Reflect(Fields<GameMenu_Tutorials_PlayHandle>& f) {
        f.Field("hand", &GameMenu_Tutorials_PlayHandle::hand);
    }

private:
    Routine IESelectStage(int stage);
    Routine IESelectHero(int stage, HeroID heroID);
    Routine IEPlayStage(int stage);
    void Fail(std::string_view why);

    bool m_failed = false;
};

// Shared by the guides: unlocks everything, hides the hand and logs `why`.
void MenuTutorialLetGo(Hand* hand, std::string_view why);
// Shared by the guides: leaves only `button` live, points the hand at it and
// waits until `board` shows (or is gone); then hides the hand and unlocks
// everything.
Routine IEMenuTutorialOpenBoard(Handle<Hand> hand, ObjectHandle button, ObjectHandle board);

} // namespace lw
