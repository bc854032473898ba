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

namespace lw {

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

    static void Reflect(Fields<BoardUpdateTournament>& f) {
        f.Field("noticeText", &BoardUpdateTournament::noticeText)
            .Field("waveText", &BoardUpdateTournament::waveText)
            .Field("timeText", &BoardUpdateTournament::timeText)
            .Field("reasonText", &BoardUpdateTournament::reasonText);
    }

private:
    bool m_listening = false;
};

} // namespace lw
