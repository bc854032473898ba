/*
 * Runs the cloud client's callback calls as one straight sequence: a request is started,
 * ModerateWait pumps the main-thread queue until the callback has set its flag, and only then is
 * the outcome read. Sign-in comes first because its callback hands the database the identity that
 * the list read and the removals then use. A failed sign-in or list read ends the run, while a
 * failed removal is only counted and the loop goes on.
 */
#include "app/ModerateTool.h"

#include "data/TournamentType.h"
#include "online/PlayerKey.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/MainThread.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/CloudSignIn.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

namespace lw {
namespace {

// Drains the frame loop until `done` holds or `seconds` pass (a margin over the client's own bound).
bool ModerateWait(const std::function<bool()>& done, float seconds) {
    // With a client time-out of 10 s this gives up after 15 s, so the client's own time-out answer
    // has room to arrive first.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds + 5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        MainThread::Drain();
        // Asked again so that an answer delivered by this drain ends the wait without another 5 ms
        // sleep.
        if (!done())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

int RunModerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0] != "clear-banned") {
        err << "lanewarden moderate: usage: lanewarden moderate clear-banned\n";
        return 2;
    }
    CloudSettings settings = CloudSettings::FromEnvironment();
    const char* key = std::getenv("LANEWARDEN_OPERATOR_KEY");
    // The null test must stay ahead of IsValidDeviceKey, since getenv gives null for an unset
    // variable.
    if (!settings.UsesRest() || !key || !CloudSignIn::IsValidDeviceKey(key)) {
        err << "lanewarden moderate: needs LANEWARDEN_CLOUD_URL and the operator's LANEWARDEN_OPERATOR_KEY\n";
        return 2;
    }
    std::unique_ptr<ICloudDatabase> db = MakeCloudDatabase(settings);
    if (!db) {
        err << "lanewarden moderate: the cloud url is refused\n";
        return 1;
    }
    CloudSignIn signIn;
    // `answered` ends the wait whatever the outcome; `signedIn` says whether the answer was a yes.
    bool signedIn = false, answered = false;
    std::string id;
    signIn.SignIn(
        settings.url, key, "operator",
        [&](const CloudSignInResult& r) {
            answered = true, signedIn = r.ok, id = r.id;
            if (r.ok)
                db->SetAuth(CloudAuth{r.id, r.token});
            else
                err << "lanewarden moderate: sign-in failed: " << r.message << "\n";
        },
        {}, settings.timeoutSeconds, settings.allowInsecure);
    if (!ModerateWait([&] { return answered; }, settings.timeoutSeconds) || !signedIn) {
        signIn.Shutdown();
        out << "sign-in: failed\n";
        return 1;
    }
    out << "signed in as " << id << "\n";

    bool read = false, readOk = false;
    nlohmann::json list;
    db->Get(CloudPath::Literal("PlayerBanned"),
            [&](const CloudSnapshot& s) { read = true, readOk = s.ok, list = s.value; });
    if (!ModerateWait([&] { return read; }, settings.timeoutSeconds) || !readOk) {
        out << "PlayerBanned: failed to read\n";
        signIn.Shutdown();
        return 1;
    }
    int failures = 0;
    // A list that is not an object, such as null, has nothing to remove and still ends as done
    // with 0.
    if (list.is_object()) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            // Only a value of exactly true counts as a ban; false, 1 or "true" is passed over.
            if (*it != true)
                continue;
            for (const CloudPath& path : {CloudPath::Literal("Profile").Child(it.key()),
                                          TournamentPaths::Entry(TournamentType::normal, it.key()),
                                          TournamentPaths::Entry(TournamentType::legend, it.key())}) {
                std::string place = path.Valid() ? path.String() : it.key();
                if (!path.Valid()) {
                    out << place << ": failed: not a usable key\n";
                    ++failures;
                    continue;
                }
                bool done = false;
                CloudResult result;
                // A removal is a write of null to the path.
                db->Set(path, nullptr, [&](const CloudResult& r) { done = true, result = r; });
                if (!ModerateWait([&] { return done; }, settings.timeoutSeconds)) {
                    out << place << ": failed: no answer in time\n";
                    ++failures;
                    continue;
                }
                if (result.ok) {
                    out << place << ": removed\n";
                } else {
                    out << place << ": failed: " << (result.message.empty() ? "refused" : result.message) << "\n";
                    ++failures;
                }
            }
        }
    }
    signIn.Shutdown();
    out << (failures ? "clear-banned: " + std::to_string(failures) + " failed\n" : "clear-banned: done\n");
    // Two banned ids with one refused entry give five "removed" lines, "1 failed" and exit code 1.
    return failures ? 1 : 0;
}

} // namespace lw
