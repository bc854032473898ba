#pragma once
// The result board of a tournament or arena battle
// ("BoardUpdateTournament"): whether the upload was stored, the wave
// reached and the time played; Continue goes to the menu. The controller
// opens it with the upload's answer, or with a failure when the cloud has
// not answered in time.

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

    void Setup(bool success, int wave, double durationSeconds);
    void Continue();

    void OnBegin() override {}
    void OnClose() override {}

    static void Reflect(Fields<BoardUpdateTournament>& f) {
        f.Field("noticeText", &BoardUpdateTournament::noticeText)
            .Field("waveText", &BoardUpdateTournament::waveText)
            .Field("timeText", &BoardUpdateTournament::timeText);
    }
};

} // namespace lw
