#pragma once
// The game services of a game pointed at a cloud server (CloudSettings.url):
// the server's own sign-in endpoint (CloudSignIn) vouches for the player.
// The device's key is made once and kept in the data folder
// ("GameServices/DeviceKey", readable by the owner only, never logged or
// sent anywhere but the sign-in); the server answers with the player's id,
// display name and token, and the token is what the cloud database checks.
// An answer whose id is not a valid database key counts as a failure.
// Every attempt is recorded in the event log ("service_call") without the
// key or the token.

#include "online/IGameServices.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/CloudSignIn.h"

#include <memory>

namespace lw {

class ServerGameServices final : public IGameServices {
public:
    static constexpr const char* kFolder = "GameServices";
    static constexpr const char* kKeyFile = "DeviceKey";

    explicit ServerGameServices(CloudSettings settings);
    ~ServerGameServices() override;

    std::optional<GameServicesUser> LocalUser() const override;
    void Authenticate(std::function<void(bool signedIn)> done) override;
    // The server's sign-in always answers within the settings' time-out.
    bool BoundsItsOwnWait() const override { return true; }

    // The kept device key, made and kept on first use; empty when none can
    // be kept (then no sign-in is possible).
    static std::string DeviceKey();

private:
    CloudSettings m_settings;
    CloudSignIn m_signIn;
    // Shared with answers in flight, which may come after this is gone.
    std::shared_ptr<std::optional<GameServicesUser>> m_user;
};

} // namespace lw
