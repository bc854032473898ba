#pragma once
// The menu's notice that the tournaments are open ("BoardNoticeTournament"),
// opened once by the menu start when the player first reaches them.
//
// - OnBegin does nothing.
// - OnClose flies a hint marker from the board to `posHint`, or without one
//   to the menu's tournament button, which reopens them.
// - ViewGameMode (its button) closes this board by its object name and
//   opens the tournament board.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class BoardNoticeTournament final : public MenuBoard {
public:
    static constexpr const char* kName = "BoardNoticeTournament";

    ObjectHandle posHint;

    void OnClose() override;
    void ViewGameMode();

    static void Reflect(Fields<BoardNoticeTournament>& f) { f.Field("posHint", &BoardNoticeTournament::posHint); }
};

} // namespace lw
