/*
 * Reads the cloud settings from the environment and builds the client they call for. A backend is
 * chosen first, REST when a url is set and otherwise the local store, and is then handed to a
 * CloudClient that gets the timeout. Failure to get a backend is reported as a null pointer.
 */
#include "platform/cloud/CloudSettings.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/LocalCloudBackend.h"
#include "platform/cloud/RestCloudBackend.h"

#include <cstdlib>
#include <set>

namespace lw {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

} // namespace

std::string CloudSettings::DefaultStorePath() {
    return Assets::DataDir() + "/cloud/cloud.db";
}

CloudSettings CloudSettings::FromEnvironment() {
    CloudSettings s;
    s.url = Env("LANEWARDEN_CLOUD_URL");
    s.storePath = Env("LANEWARDEN_CLOUD_STORE");
    if (std::string t = Env("LANEWARDEN_CLOUD_TIMEOUT"); !t.empty()) {
        char* end = nullptr;
        float v = std::strtof(t.c_str(), &end);
        // The number must take up the whole text: "20" is used, while "20s", "0" and "-3" leave
        // the default in place.
        if (end && *end == '\0' && v > 0)
            s.timeoutSeconds = v;
        else
            LW_LOG_WARN("LANEWARDEN_CLOUD_TIMEOUT is not a positive number; using the default");
    }
    std::string ops = Env("LANEWARDEN_CLOUD_OPERATORS");
    size_t start = 0;
    // "a,,b" gives a and b, since empty pieces are skipped. Spaces are not trimmed, so "a, b"
    // yields " b". After a trailing comma `start` equals the size, and the last empty piece ends
    // the loop.
    while (start <= ops.size()) {
        size_t comma = ops.find(',', start);
        std::string id = ops.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!id.empty())
            s.operators.push_back(id);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    s.allowInsecure = Env("LANEWARDEN_CLOUD_INSECURE") == "1";
    return s;
}

std::unique_ptr<ICloudDatabase> MakeCloudDatabase(const CloudSettings& settings) {
    std::unique_ptr<ICloudBackend> backend;
    if (settings.UsesRest()) {
        // CheckUrl answers with the reason for a refusal; empty text means the url may be used.
        if (std::string why = RestCloudBackend::CheckUrl(settings.url, settings.allowInsecure); !why.empty()) {
            LW_LOG_ERROR("cloud url refused: " + why);
            return nullptr;
        }
        if (settings.url.starts_with("http://") && settings.allowInsecure)
            LW_LOG_WARN("cloud: plain http to another machine; tokens travel unencrypted");
        backend = std::make_unique<RestCloudBackend>(settings.url);
    } else {
        auto store =
            LocalCloudStore::Open(settings.storePath.empty() ? CloudSettings::DefaultStorePath() : settings.storePath);
        if (!store)
            return nullptr;
        // An empty list is not passed on, so opening a store that another client shares does not
        // clear the operators set there.
        if (!settings.operators.empty())
            store->SetOperators(std::set<std::string>(settings.operators.begin(), settings.operators.end()));
        backend = std::make_unique<LocalCloudBackend>(std::move(store));
    }
    auto client = std::make_unique<CloudClient>(std::move(backend));
    client->SetTimeout(settings.timeoutSeconds);
    return client;
}

} // namespace lw
