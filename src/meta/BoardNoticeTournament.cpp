#include "meta/BoardNoticeTournament.h"

#include "meta/BoardTournament.h"
#include "platform/GameObject.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"

namespace lw {

void BoardNoticeTournament::OnClose() {
    EffectManager::BoardHint(gameObject(), posHint.Get() ? posHint.Get() : MenuObject("Tournament"));
}

// The menu has one button per game mode rather than a board listing them,
// so the notice leads straight to the tournament board.
void BoardNoticeTournament::ViewGameMode() {
    Close();
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenAndReturnBoard(BoardTournament::kName);
}

} // namespace lw
