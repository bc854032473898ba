#pragma once
// The menu guide's step to the tower screen.
//
// Contract
// - OpenBoardTower() returns the step for the guide to await: every button
//   but buttonTower is locked and the hand points at it until the board
//   "BoardTower" shows; then the hand goes and everything is unlocked.
//   Without the button or the board it logs, unlocks and ends.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Hand;

class GameMenu_Tutorials_TowerHandle final : public Component {
public:
    Handle<Hand> hand;
    ObjectHandle buttonTower;

    Routine OpenBoardTower() { return IEOpenBoardTower(); }

    // An unset buttonTower is the menu canvas's "Towers".
    void Awake() override;

    static void Reflect(Fields<GameMenu_Tutorials_TowerHandle>& f) {
        f.Field("hand", &GameMenu_Tutorials_TowerHandle::hand)
            .Field("buttonTower", &GameMenu_Tutorials_TowerHandle::buttonTower);
    }

private:
    Routine IEOpenBoardTower();
};

} // namespace lw
