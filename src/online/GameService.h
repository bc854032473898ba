#pragma once
// The sign-in entry point of the online screens.
//
// - SignInService(onSuccess, onFail): the start screen's sign-in
//   (GameStart_Controller::SignInService): under the busy overlay; success
//   runs onSuccess, then posts ServiceChanged (true); failure offers the
//   retry popup "ConfirmSigninPopup" ("notice_signIn"), whose OK tries again
//   and whose cancel runs onFail.
// - SignInForPlayerID(done): for operations keyed by the player's id (gift
//   codes, backups): calls `done` with GameDatas::playerID() when it is
//   known; otherwise signs in first. A sign-in that succeeds but leaves no
//   id (the network went, the platform gave no identifier) is tried once
//   more; when there is still no id the notice "notice_signIn" is shown and
//   `done` gets none, as it does when the player cancels the retry popup.
//   The id handed over is the one to use for the whole operation: reading
//   GameDatas::playerID() again mid-way may give none.
// Frame loop only.

#include <functional>
#include <optional>
#include <string>

namespace lw {

class GameService {
public:
    static void SignInService(std::function<void()> onSuccess, std::function<void()> onFail);
    static void SignInForPlayerID(std::function<void(std::optional<std::string> playerID)> done);
};

} // namespace lw
