/*
 * Fills the result board of a tournament upload with outcome, reason, wave and time, skipping text
 * fields that are not set; Continue then loads the menu.
 */
#include "battle/BoardUpdateTournament.h"

#include "shell/LanguageManager.h"

#include "battle/IBattleServices.h"
#include "shell/Extensions.h"

#include <chrono>
#include <cmath>

namespace lw {

void BoardUpdateTournament::Setup(bool success, int wave, double durationSeconds) {
    if (Text* t = noticeText.Get())
        t->text = std::string("Data update ") + (success ? "sucess" : "fail");
    if (Text* t = reasonText.Get())
        t->text = success ? std::string() : LanguageManager::GetText("notice_uploadResultFail");
    if (Text* t = waveText.Get())
        t->text = "Wave: " + std::to_string(wave);
    if (Text* t = timeText.Get()) {
        // Floor drops the part second: 125.9 becomes 125 seconds, and -0.5 would become -1.
        const auto span = std::chrono::seconds((long long)std::floor(durationSeconds));
        t->text = "Time: " + Extensions::GetDisplay(span);
    }
}

void BoardUpdateTournament::Continue() {
    BattleServices().LoadMenu();
}

} // namespace lw
