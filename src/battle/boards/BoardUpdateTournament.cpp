#include "battle/boards/BoardUpdateTournament.h"

#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/IBattleServices.h"
#include "shell/Extensions.h"
#include "shell/LanguageManager.h"

#include <chrono>
#include <cmath>

namespace lw {

void BoardUpdateTournament::OnBegin() {
    if (m_listening)
        return;
    if (GamePlay_Controller* c = GamePlay_Controller::Instance()) {
        Handle<BoardUpdateTournament> self(this);
        m_controller = Handle<GamePlay_Controller>(c);
        m_listening = c->uploadShown.Add([self](bool success, int wave, double seconds) {
            if (BoardUpdateTournament* b = self.Get())
                b->Setup(success, wave, seconds);
        });
    }
}

void BoardUpdateTournament::OnDestroy() {
    if (GamePlay_Controller* c = m_controller.Get())
        c->uploadShown.Remove(m_listening);
}

void BoardUpdateTournament::Setup(bool success, int wave, double durationSeconds) {
    if (Text* t = noticeText.Get())
        t->text = std::string("Data update ") + (success ? "sucess" : "fail");
    if (Text* t = reasonText.Get())
        t->text = success ? std::string() : LanguageManager::GetText("notice_uploadResultFail");
    if (Text* t = waveText.Get())
        t->text = "Wave: " + std::to_string(wave);
    if (Text* t = timeText.Get()) {
        const auto span = std::chrono::seconds((long long)std::floor(durationSeconds));
        t->text = "Time: " + Extensions::GetDisplay(span);
    }
}

void BoardUpdateTournament::Continue() {
    BattleServices().LoadMenu();
}

} // namespace lw
