/*
 * Signs the player in at the configured server with a key kept on the device. Authenticate gets
 * the key from DeviceKey, hands it to CloudSignIn and, on a usable answer, fills the shared user
 * that LocalUser returns.
 */
#include "online/ServerGameServices.h"

#include "online/LocalGameServices.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "shell/StreamingAssets.h"

#include <filesystem>

namespace lw {

ServerGameServices::ServerGameServices(CloudSettings settings)
    : m_settings(std::move(settings)), m_user(std::make_shared<std::optional<GameServicesUser>>()) {}

ServerGameServices::~ServerGameServices() {
    m_signIn.Shutdown();
}

std::string ServerGameServices::DeviceKey() {
    // A kept key that fails the format check is treated like a missing one and replaced by a new
    // key.
    if (std::optional<std::string> kept = StreamingAssets::LoadDatas(kFolder, kKeyFile);
        kept && CloudSignIn::IsValidDeviceKey(*kept))
        return *kept;
    std::string key = CloudSignIn::MakeDeviceKey();
    // A key that was not saved is not used either, since the next run would make a different one.
    if (!StreamingAssets::SaveDatas(kFolder, kKeyFile, key)) {
        LW_LOG_ERROR("server game services: the device key could not be kept; no sign-in");
        return {};
    }
    std::error_code ec;
    std::filesystem::permissions(std::filesystem::path(StreamingAssets::streamingAssetPath()) / kFolder / kKeyFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return key;
}

std::optional<GameServicesUser> ServerGameServices::LocalUser() const {
    return *m_user;
}

void ServerGameServices::Authenticate(std::function<void(bool signedIn)> done) {
    EventLog::Record("service_call", {{"service", "GameServices"}, {"call", "Authenticate"}, {"server", true}});
    std::string key = DeviceKey();
    if (key.empty()) {
        // Posted instead of called, so done does not run inside Authenticate on this path.
        MainThread::Post([done = std::move(done)] {
            if (done)
                done(false);
        });
        return;
    }
    m_signIn.SignIn(
        m_settings.url, key, LocalGameServices::Identity().userName,
        [user = m_user, done = std::move(done)](const CloudSignInResult& r) {
            // A success needs a usable id and a token as well as r.ok. A failed attempt leaves the
            // user from an earlier sign-in in place.
            bool ok = r.ok && CloudPath::IsValidKey(r.id) && !r.token.empty();
            if (ok)
                *user = GameServicesUser{r.id, r.name, r.token};
            else
                LW_LOG_WARN("server sign-in failed: " + std::string(r.ok ? "the answer has no usable id" : r.message));
            // Comes after the user is stored, so done can already read it through LocalUser.
            if (done)
                done(ok);
        },
        {}, m_settings.timeoutSeconds, m_settings.allowInsecure);
}

} // namespace lw
