#pragma once
// The result board of a tournament or arena battle
// ("BoardUpdateTournament"): whether the upload was stored, the wave
// reached and the time played; Continue goes to the menu. The controller
// opens it with the upload's answer, or with a failure when the cloud has
// not answered in time. A failure also says, in the player's language,
// what failed ("notice_uploadResultFail": the result was not recorded).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IBoard.h"

#include <cstdint>

namespace lw {

class GamePlay_Controller;

class BoardUpdateTournament final : public Component, public IBoard {
public:
    Handle<Text> noticeText;
    Handle<Text> waveText;
    Handle<Text> timeText;
    Handle<Text> reasonText;

    void Setup(bool success, int wave, double durationSeconds);
    void Continue();

    // Listens to the battle controller's uploadShown from its first OnBegin
    // until it is destroyed.
    void OnBegin() override;
    void OnClose() override {}
    void OnDestroy() override;

    static void Reflect(Fields<BoardUpdateTournament>& f) {
        f.Field("noticeText", &BoardUpdateTournament::noticeText)
            .Field("waveText", &BoardUpdateTournament::waveText)
            .Field("timeText", &BoardUpdateTournament::timeText)
            .Field("reasonText", &BoardUpdateTournament::reasonText);
    }

private:
    Handle<GamePlay_Controller> m_controller;
    uint64_t m_listening = 0;
};

} // namespace lw
