#pragma once
// The tournament's stage board ("BoardSelectStageTournament"), opened by the
// arena's and the tournament's play controls with the battle entry already
// set (mode, stage, difficulty): it shows the tournament map of
// GameSetup.stageSelect, its preview in `ren` and its name in `titleText`,
// each time it opens. Play loads "GamePlay", which runs the battle on that
// map. A stage the content has no tournament map for is logged, shows no
// preview and no name, and Play does nothing. Close (its close control)
// goes back to the board below.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"

namespace lw {

class BoardSelectStageTournament final : public MenuBoard {
public:
    static constexpr const char* kName = "BoardSelectStageTournament";

    Handle<GameObjectRenderer> ren;
    Handle<Text> titleText;

    void OnBegin() override { Setup(); }
    void Setup();
    void Play();

    // The stage shown; 0 when there is none.
    int stage() const { return m_stage; }

    static void Reflect(Fields<BoardSelectStageTournament>& f) {
        f.Field("ren", &BoardSelectStageTournament::ren).Field("titleText", &BoardSelectStageTournament::titleText);
    }

private:
    int m_stage = 0;
};

} // namespace lw
