/*
 * Shows how the upload of a battle's result ended, once the battle controller emits uploadShown.
 * OnBegin subscribes Setup to that signal, so the board must be opened before the signal goes out.
 */
#include "battle/boards/BoardUpdateTournament.h"

#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/IBattleServices.h"
#include "shell/Extensions.h"
#include "shell/LanguageManager.h"

#include <chrono>
#include <cmath>

namespace lw {

// The flag stays false when there is no controller or Add returns 0, so the next opening tries
// again; once true, it prevents a second subscription.
void BoardUpdateTournament::OnBegin() {
    // The board as owner: the controller's signal drops it once it is gone.
    if (!m_listening)
        if (GamePlay_Controller* c = GamePlay_Controller::Instance())
            m_listening = c->uploadShown.Add<&BoardUpdateTournament::Setup>(this) != 0;
}

void BoardUpdateTournament::Setup(bool success, int wave, double durationSeconds) {
    if (Text* t = noticeText.Get())
        t->text = std::string("Data update ") + (success ? "sucess" : "fail");
    // Success clears the text, so the reason for an earlier failure does not remain.
    if (Text* t = reasonText.Get())
        t->text = success ? std::string() : LanguageManager::GetText("notice_uploadResultFail");
    if (Text* t = waveText.Get())
        t->text = "Wave: " + std::to_string(wave);
    if (Text* t = timeText.Get()) {
        // Fractions of a second are dropped: 125.9 is shown as 125 seconds.
        const auto span = std::chrono::seconds((long long)std::floor(durationSeconds));
        t->text = "Time: " + Extensions::GetDisplay(span);
    }
}

void BoardUpdateTournament::Continue() {
    BattleServices().LoadMenu();
}

} // namespace lw
