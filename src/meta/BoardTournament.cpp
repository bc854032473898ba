/*
 * Switches the tournament board between its tabs. The chosen kind is kept in
 * GameTournamentSetup::tournamentType, outside the board and counted from 0, while tab indices
 * count from 1, so OnBegin adds 1 and SelectTab takes it off again.
 */
#include "meta/BoardTournament.h"

#include "data/GameSetup.h"
#include "online/GameTournamentSetup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Board_UIs.h"

#include <string>

namespace lw {

void BoardTournament::OnBegin() {
    SelectTab(int(GameTournamentSetup::tournamentType) + 1);
}

void BoardTournament::OnClose() {
    for (const Handle<TournamentTab>& tab : tabs)
        if (TournamentTab* t = tab.Get())
            t->Stop();
}

void BoardTournament::SelectTab(int tabIndex) {
    // Index 0 must be refused before the subtraction, which would wrap to a huge size_t. With two
    // tabs, 1 and 2 pass and 3 is refused.
    if (tabIndex < 1 || size_t(tabIndex) > tabs.size() || !tabs[size_t(tabIndex - 1)].Get()) {
        LW_LOG_WARN("tournament board: no tab " + std::to_string(tabIndex));
        return;
    }
    GameTournamentSetup::tournamentType = TournamentType(tabIndex - 1);
    TournamentTab* shown = nullptr;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool selected = int(i) + 1 == tabIndex;
        if (TournamentTab* tab = tabs[i].Get()) {
            if (!selected)
                tab->Stop();
            tab->gameObject()->SetActive(selected);
            if (selected)
                shown = tab;
        }
        if (i < buttonTabs.size())
            if (ImageUI* button = buttonTabs[i].Get())
                button->SetIndex(selected ? 0 : 1);
    }
    // Opened after the loop, once the other tabs are stopped and hidden.
    if (shown)
        static_cast<ITab*>(shown)->OnBegin();
}

void BoardTournament::Clean() {
    GameSetup::gameMode = GameMode::none;
}

void BoardTournament::Close() {
    Clean();
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(kName);
}

} // namespace lw
