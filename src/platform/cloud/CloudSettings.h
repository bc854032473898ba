#pragma once
// Which cloud database the game talks to, and the factory that makes it.
//
// Settings (environment variables; FromEnvironment reads them):
// - LANEWARDEN_CLOUD_URL: the REST server ("http://127.0.0.1:8790" for
//   tools/cloud-server, or the hosted service's https address). Unset or
//   empty: the local store in the data folder.
// - LANEWARDEN_CLOUD_STORE: the local store's file (default
//   <data folder>/cloud/cloud.db).
// - LANEWARDEN_CLOUD_TIMEOUT: seconds per call (default 15).
// - LANEWARDEN_CLOUD_OPERATORS: comma-separated ids that the local store
//   treats as operators (the loopback server has its own --operators).
// - LANEWARDEN_CLOUD_INSECURE=1: allow plain http to a server that is not on
//   this machine (a server on the local network without TLS). Without it the
//   REST client speaks plain http only to loopback addresses.
//
// The REST client's sign-in endpoint is "<url>/signin" (see CloudSignIn.h).

#include "platform/cloud/ICloudDatabase.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

struct CloudSettings {
    std::string url;
    std::string storePath;
    float timeoutSeconds = ICloudDatabase::kDefaultTimeoutSeconds;
    std::vector<std::string> operators;
    bool allowInsecure = false;

    bool UsesRest() const { return !url.empty(); }

    static CloudSettings FromEnvironment();
    // The default local store file: <data folder>/cloud/cloud.db.
    static std::string DefaultStorePath();
};

// The client the settings choose: REST when `url` is set, else the local
// store at `storePath` (shared by every client of this process that opens the
// same file). Null only when the local store cannot be opened or the url is
// refused (logged).
std::unique_ptr<ICloudDatabase> MakeCloudDatabase(const CloudSettings& settings);

} // namespace lw
