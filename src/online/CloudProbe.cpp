/*
 * Puts four questions to the cloud one after another in a single routine: sign-in, version record,
 * ban list, own ban entry. Each question has a fresh ProbeStep that its callback fills while the
 * routine waits for `done`; the result then goes to the event log. Sign-in comes first because the
 * last check needs the player id. A failed answer is recorded and the next question still runs.
 */
#include "online/CloudProbe.h"

#include "data/GameDatas.h"
#include "online/AccountAPI.h"
#include "online/CloudDatabaseManager.h"
#include "online/GameVersion.h"
#include "online/PlayerKey.h"
#include "online/ServiceManager.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"

#include <cstdlib>
#include <memory>

namespace lw {
namespace {

struct ProbeStep {
    bool done = false;
    nlohmann::json fields = nlohmann::json::object();
};

void Record(const char* step, nlohmann::json fields) {
    fields["step"] = step;
    EventLog::Record("cloud_probe", std::move(fields));
}

} // namespace

bool CloudProbe::Enabled() {
    const char* value = std::getenv("LANEWARDEN_CLOUD_PROBE");
    // Exactly "1" turns it on; "true" or "01" does not. The null test comes first because a
    // string_view must not be built from the null that an unset variable gives.
    return value && std::string_view(value) == "1";
}

void CloudProbe::CreateInstance() {
    if (!Enabled())
        return;
    SceneInstance<CloudProbe>::Create(kObjectName);
}

void CloudProbe::Awake() {
    // A second probe (the hook run twice) destroys itself; the first runs on.
    SceneInstance<CloudProbe>::Claim(this);
}

void CloudProbe::OnDestroy() {
    SceneInstance<CloudProbe>::Clear(this);
}

void CloudProbe::Start() {
    StartCoroutine(IEProbe());
}

Routine CloudProbe::IEProbe() {
    auto step = std::make_shared<ProbeStep>();
    ServiceManager::SignInService(
        [step](bool ok) {
            step->done = true;
            step->fields = {{"ok", ok}, {"id", GameDatas::playerID().value_or("")}};
        },
        CancelToken());
    // The wait holds a plain pointer: g++ 12 mishandles captures that own
    // something in a co_await operand. `step` keeps the object alive.
    co_await WaitUntil([p = step.get()] { return p->done; });
    Record("signIn", step->fields);

    // A new object for each step, so `done` starts false again; reusing the old one would let the
    // next wait pass at once with the previous fields. The calls pass their own CancelToken
    // instead of the scene default, whose cancelling would drop the callback and leave the wait
    // without end.
    step = std::make_shared<ProbeStep>();
    CloudDatabaseManager::DownloadDatabase(
        CloudPath::Literal(GameVersion::versionPath),
        [step](const CloudSnapshot* snapshot) {
            step->done = true;
            std::optional<std::string> version = GameVersion::FromSnapshot(snapshot);
            // `ok` false means the read failed; `ok` true with a null version means the read
            // worked but gave no version.
            step->fields = {{"ok", snapshot != nullptr}, {"version", version ? nlohmann::json(*version) : nullptr}};
        },
        CancelToken());
    co_await WaitUntil([p = step.get()] { return p->done; });
    Record("version", step->fields);

    step = std::make_shared<ProbeStep>();
    AccountAPI::GetListBanned(
        [step](std::optional<std::vector<std::string>> ids) {
            step->done = true;
            step->fields = {{"ok", ids.has_value()}, {"banned", ids ? nlohmann::json(*ids) : nullptr}};
        },
        CancelToken());
    co_await WaitUntil([p = step.get()] { return p->done; });
    Record("banList", step->fields);

    // Read here rather than through AccountAPI::IsBanned, which answers "not
    // banned" for a failed read too: the probe must tell the two apart.
    step = std::make_shared<ProbeStep>();
    if (std::optional<std::string> key = PlayerKey::FromId(GameDatas::playerID().value_or(""))) {
        CloudDatabaseManager::DownloadDatabase(
            CloudPath::Literal(AccountAPI::path).Child(*key),
            [step](const CloudSnapshot* snapshot) {
                step->done = true;
                // Only a stored boolean true counts as banned: a missing entry or the text "true"
                // gives false, while a failed read is recorded as null.
                bool banned = snapshot && snapshot->value.is_boolean() && snapshot->value.get<bool>();
                step->fields = {{"ok", snapshot != nullptr}, {"banned", snapshot ? nlohmann::json(banned) : nullptr}};
            },
            CancelToken());
        co_await WaitUntil([p = step.get()] { return p->done; });
    } else {
        step->fields = {{"ok", false}, {"banned", nullptr}, {"error", "not signed in"}};
    }
    Record("ownBan", step->fields);
    Destroy(gameObject());
}

} // namespace lw
