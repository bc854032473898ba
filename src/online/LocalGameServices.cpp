/*
 * Gives a device one lasting player identity and answers sign-in requests with it. Authenticate
 * fetches the identity through Identity on the first success and holds it in m_user, which is all
 * LocalUser reads, so there is no user before a successful sign-in. Identity reads the file on
 * each call, so when the file can't be written, m_user is what keeps the player the same for this
 * object.
 */
#include "online/LocalGameServices.h"
#include "platform/JsonReader.h"

#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/cloud/CloudPath.h"
#include "shell/StreamingAssets.h"

#include <nlohmann/json.hpp>

#include <random>

namespace lw {
namespace {

std::string NewId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Each draw modulo 16 picks one digit, so the 32 digits carry 128 bits.
    for (int i = 0; i < 32; ++i)
        id.push_back(kHex[device() % 16]);
    return id;
}

} // namespace

bool LocalGameServices::IsPlainId(std::string_view id) {
    return id.size() <= 64 && CloudPath::IsValidKey(id);
}

GameServicesUser LocalGameServices::Identity() {
    if (std::optional<std::string> text = StreamingAssets::LoadDatas(kFolder, kFile)) {
        nlohmann::json json = ParseOutsideJson(*text);
        // The null default makes a missing "id" fail the string test like one of the wrong type,
        // instead of throwing. Only then is it read as a string.
        if (json.is_object() && json.value("id", nlohmann::json()).is_string() &&
            IsPlainId(json["id"].get<std::string>())) {
            GameServicesUser user;
            user.id = json["id"].get<std::string>();
            // The name is optional: a missing or non-string one is rebuilt from the id, so
            // "0a1b2c3d" gives "Player-0a1b2c". The file isn't rewritten for this.
            user.userName = json.value("userName", nlohmann::json()).is_string() ? json["userName"].get<std::string>()
                                                                                 : "Player-" + user.id.substr(0, 6);
            return user;
        }
        LW_LOG_ERROR("local game services: the kept player file is unreadable; a new player is made");
    }
    GameServicesUser user;
    user.id = NewId();
    user.userName = "Player-" + user.id.substr(0, 6);
    nlohmann::json json = {{"id", user.id}, {"userName", user.userName}};
    if (!StreamingAssets::SaveDatas(kFolder, kFile, json.dump()))
        LW_LOG_ERROR("local game services: the player file could not be kept; the identity lasts this run only");
    return user;
}

std::optional<GameServicesUser> LocalGameServices::LocalUser() const {
    return m_user;
}

void LocalGameServices::Authenticate(std::function<void(bool signedIn)> done) {
    EventLog::Record("service_call", {{"service", "GameServices"},
                                      {"call", "Authenticate"},
                                      {"answer", answer == LocalSignInAnswer::succeed ? "succeed"
                                                 : answer == LocalSignInAnswer::fail  ? "fail"
                                                                                      : "never"}});
    // Here `done` is dropped without being run; callers need their own time-out.
    if (answer == LocalSignInAnswer::never)
        return;
    bool ok = answer == LocalSignInAnswer::succeed;
    if (ok && !m_user)
        m_user = Identity();
    // Posted, not called directly. The lambda holds its own copy of the outcome and no pointer to
    // this object, so a later change of `answer` doesn't affect it.
    MainThread::Post([done = std::move(done), ok] {
        if (done)
            done(ok);
    });
}

} // namespace lw
