#pragma once
// The menu guide's step to claim a battle quest.
//
// Contract
// - ClaimQuest() returns the step for the guide to await: at the end of the
//   frame "BoardQuest" opens on its "BattleQuest" tab; at the end of the
//   next (the page has built its rows) with a claimable row the page's
//   scroll view stops scrolling, the hand points at the first row's claim
//   button and every button but it is locked, until that quest is claimed;
//   then the hand goes, the scroll view scrolls and everything is unlocked.
//   The step ends once the player has closed the board. Without the board
//   or the tab it logs, unlocks and ends.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Hand;

class GameMenu_Tutorials_QuestHandle final : public Component {
public:
    Handle<Hand> hand;

    Routine ClaimQuest() { return IEClaimQuest(); }

    static void Reflect(Fields<GameMenu_Tutorials_QuestHandle>& f) {
        f.Field("hand", &GameMenu_Tutorials_QuestHandle::hand);
    }

private:
    Routine IEClaimQuest();
};

} // namespace lw
