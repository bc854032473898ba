#pragma once
// The tournament board ("BoardTournament", from the menu's tournament
// button and again after a tournament battle): one tab per tournament kind,
// normal first (TournamentTab.h).
//
// - OnBegin selects the tab of the kind chosen last
//   (GameTournamentSetup::tournamentType + 1), so the board reopens on it.
// - SelectTab(tabIndex) (1-based; the tab buttons): the kind becomes
//   tabIndex - 1 (so leaving the legend tab ends its hero lending), exactly
//   that tab is shown and opened (ITab::OnBegin) and the others stopped;
//   each tab button shows sprite 0 when selected and 1 otherwise. An index
//   without a tab is logged and changes nothing.
// - OnClose (covering or closing the board) stops every tab: no answer
//   still to come acts, no countdown runs on.
// - Clean sets the mode to none; Close (the close control) cleans and
//   closes the board.
// Frame loop only.

#include "meta/TournamentTab.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoard.h"
#include "shell/ImageUI.h"

#include <vector>

namespace lw {

class BoardTournament final : public Component, public IBoard {
public:
    static constexpr const char* kName = "BoardTournament";

    std::vector<Handle<TournamentTab>> tabs;
    std::vector<Handle<ImageUI>> buttonTabs;

    void OnBegin() override;
    void OnClose() override;
    void SelectTab(int tabIndex);
    void Clean();
    void Close();

    static void Reflect(Fields<BoardTournament>& f) {
        f.Field("tabs", &BoardTournament::tabs).Field("buttonTabs", &BoardTournament::buttonTabs);
    }
};

} // namespace lw
