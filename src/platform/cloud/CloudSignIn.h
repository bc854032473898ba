#pragma once
// The sign-in endpoint of tools/cloud-server: trades a device key for the
// player's id and a token for the REST client (CloudAuth::token).
//
// Protocol: POST "<url>/signin" with {"key": <device key>, "name": <display
// name>}; the answer is {"id", "token", "name"}. The same key always gets the
// same id (the server keeps only a digest of the key); each sign-in issues a
// fresh token, which stays valid across server restarts. A failure answers
// {"error": <text>} with a 4xx status.
//
// The device key is the device's secret: make it once (MakeDeviceKey), keep
// it in the data folder, send it nowhere else and never log it. A key is 32
// to 128 characters of [A-Za-z0-9_-].
//
// SignIn ends in exactly one call of `done` on the frame loop (never inside
// the call), within `timeoutSeconds`; a cancelled token drops it. The same
// url rules as the REST client apply (plain http only to loopback unless
// `allowInsecure`). Frame loop only.

#include "platform/CurlHttpClient.h"
#include "platform/cloud/ICloudDatabase.h"

#include <functional>
#include <string>

namespace lw {

struct CloudSignInResult {
    bool ok = false;
    CloudError error = CloudError::None;
    std::string message;
    std::string id;
    std::string token;
    std::string name;
};

class CloudSignIn {
public:
    static constexpr size_t kMinKeyLength = 32;
    static constexpr size_t kMaxKeyLength = 128;

    // A fresh random device key (from the system's random source).
    static std::string MakeDeviceKey();
    static bool IsValidDeviceKey(std::string_view key);

    void SignIn(const std::string& url, const std::string& deviceKey, const std::string& name,
                std::function<void(const CloudSignInResult&)> done, CloudCancelToken cancel = {},
                float timeoutSeconds = ICloudDatabase::kDefaultTimeoutSeconds, bool allowInsecure = false);

    // Waits for the requests in flight (their callbacks still run on the frame loop).
    void Shutdown() { m_http.Shutdown(); }

private:
    CurlHttpClient m_http;
};

} // namespace lw
