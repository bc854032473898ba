#pragma once
// The game services of a device without a platform account: one local
// player whose identifier is made once (32 random hexadecimal digits) and
// kept in the data folder ("GameServices/LocalPlayer.json", with the
// display name "Player-" and the identifier's first six digits), so that
// the player keeps their cloud records from run to run.
//
// How a sign-in answers is a setting (`answer`): succeed (the default),
// fail, or never answer (for the time-out paths). A kept file that is
// unreadable, or whose identifier is not a database key (CloudPath.h) of at
// most 64 bytes, is replaced by a new identity (logged).
// Every attempt is recorded in the event log ("service_call").

#include "online/IGameServices.h"

#include <string_view>

namespace lw {

enum class LocalSignInAnswer { succeed = 0, fail = 1, never = 2 };

class LocalGameServices final : public IGameServices {
public:
    static constexpr const char* kFolder = "GameServices";
    static constexpr const char* kFile = "LocalPlayer.json";

    LocalSignInAnswer answer = LocalSignInAnswer::succeed;

    std::optional<GameServicesUser> LocalUser() const override;
    void Authenticate(std::function<void(bool signedIn)> done) override;

    // The kept identity, made and kept on first use.
    static GameServicesUser Identity();
    static bool IsPlainId(std::string_view id);

private:
    std::optional<GameServicesUser> m_user;
};

} // namespace lw
