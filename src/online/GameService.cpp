/*
 * Hands out a player id at once when one is known, and otherwise chains sign-in attempts until an
 * id appears, the player gives up or the second success still brings none.
 */
#include "online/GameService.h"

#include "data/GameDatas.h"
#include "shell/GameNotice.h"
#include "shell/GameStart_Controller.h"
#include "shell/LanguageManager.h"

#include <memory>

namespace lw {
namespace {

using DoneFn = std::function<void(std::optional<std::string>)>;

// The callback is shared because the success path, the cancel path and a second attempt each need
// it. With retried true, another success without an id ends in the notice.
void SignInAttempt(std::shared_ptr<DoneFn> done, bool retried) {
    GameService::SignInService(
        [done, retried] {
            if (std::optional<std::string> id = GameDatas::playerID(); id && !id->empty())
                return (*done)(std::move(id));
            if (!retried)
                return SignInAttempt(done, true);
            GameNotice::PushNoticeKey("notice_signIn");
            (*done)(std::nullopt);
        },
        [done] { (*done)(std::nullopt); });
}

} // namespace

void GameService::SignInService(std::function<void()> onSuccess, std::function<void()> onFail) {
    GameStart_Controller::SignInService(std::move(onSuccess), std::move(onFail));
}

void GameService::SignInForPlayerID(std::function<void(std::optional<std::string> playerID)> done) {
    if (!done)
        return;
    // An empty id counts as none; a known one is answered inside the call.
    if (std::optional<std::string> id = GameDatas::playerID(); id && !id->empty())
        return done(std::move(id));
    SignInAttempt(std::make_shared<DoneFn>(std::move(done)), false);
}

} // namespace lw
