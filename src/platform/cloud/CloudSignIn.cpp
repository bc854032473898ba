/*
 * Makes and checks device keys, and trades one for an id and a token with a single POST. SignIn
 * checks the url and the key before anything is sent; those failures are posted to the main
 * thread, while later ones come out of the HTTP answer. Both ways end in the same result type and
 * drop the callback when the token is cancelled.
 */
#include "platform/cloud/CloudSignIn.h"

#include "platform/MainThread.h"

#include "platform/cloud/CloudValue.h"
#include "platform/cloud/RestCloudBackend.h"

#include <algorithm>
#include <random>

namespace lw {
namespace {

using json = nlohmann::json;

constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Posting keeps `done` from running inside SignIn itself. It is moved out of the caller's
// variable, so the caller must return afterwards. Cancellation is checked when the post runs,
// which also covers a cancel made in between.
void Fail(std::function<void(const CloudSignInResult&)>& done, CloudCancelToken cancel, CloudError error,
          std::string message) {
    CloudSignInResult result;
    result.error = error;
    result.message = std::move(message);
    MainThread::Post([done = std::move(done), cancel, result] {
        if (done && !cancel.Cancelled())
            done(result);
    });
}

} // namespace

std::string CloudSignIn::MakeDeviceKey() {
    std::random_device device;
    std::string key;
    // The alphabet has 64 characters, so each one carries 6 bits and 43 of them 258. Because 64 is
    // a power of two, the remainder favours no character.
    for (size_t i = 0; i < 43; ++i)
        key += kKeyAlphabet[device() % kKeyAlphabet.size()];
    return key;
}

bool CloudSignIn::IsValidDeviceKey(std::string_view key) {
    if (key.size() < kMinKeyLength || key.size() > kMaxKeyLength)
        return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return kKeyAlphabet.find(c) != std::string_view::npos; });
}

void CloudSignIn::SignIn(const std::string& url, const std::string& deviceKey, const std::string& name,
                         std::function<void(const CloudSignInResult&)> done, CloudCancelToken cancel,
                         float timeoutSeconds, bool allowInsecure) {
    if (std::string why = RestCloudBackend::CheckUrl(url, allowInsecure); !why.empty()) {
        Fail(done, cancel, CloudError::InvalidPath, why);
        return;
    }
    if (!IsValidDeviceKey(deviceKey)) {
        Fail(done, cancel, CloudError::InvalidData, "bad device key");
        return;
    }
    std::string base = url;
    // Without this a url ending in a slash would lead to "//signin".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    HttpRequest request;
    request.method = "POST";
    request.url = base + "/signin";
    request.timeoutSeconds = timeoutSeconds;
    request.headers.emplace_back("Content-Type", "application/json");
    request.headers.emplace_back("Cache-Control", "no-cache");
    request.body = CloudValue::Dump(json{{"key", deviceKey}, {"name", name}});
    // The callback captures `done` and `cancel` by value, as SignIn has long returned when the
    // answer comes.
    m_http.Send(std::move(request), [done = std::move(done), cancel](const HttpResponse& response) {
        if (!done || cancel.Cancelled())
            return;
        CloudSignInResult result;
        // Parse does not throw on bad text; it gives a value that is not an object, which the
        // branches below test for. That matters because a failed request may have no JSON body at
        // all.
        json body = CloudValue::Parse(response.body);
        if (!response.ok) {
            // Leaving out the first letter matches both "Timed out" and "timed out".
            bool timedOut = response.error.find("imed out") != std::string::npos;
            result.error = timedOut ? CloudError::Timeout : CloudError::Failed;
            result.message = timedOut ? "timed out" : "unreachable: " + response.error;
        } else if (response.status != 200 || !body.is_object()) {
            result.error = (response.status == 401 || response.status == 403) ? CloudError::Denied : CloudError::Failed;
            // The server's own error text is preferred; without one, a status of 500 reads "status
            // 500".
            auto it = body.is_object() ? body.find("error") : body.end();
            result.message = (body.is_object() && it != body.end() && it->is_string())
                                 ? it->get<std::string>()
                                 : "status " + std::to_string(response.status);
        } else {
            // A member of the wrong type counts as missing, so a numeric id becomes empty text and
            // does not throw.
            auto text = [&](const char* key) {
                auto it = body.find(key);
                return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            result.id = text("id");
            result.token = text("token");
            result.name = text("name");
            result.ok = CloudPath::IsValidKey(result.id) && !result.token.empty();
            if (!result.ok) {
                result.error = CloudError::Failed;
                result.message = "the answer carries no valid id and token";
                // A failed result must not carry half an identity, such as an id without a token.
                result.id.clear();
                result.token.clear();
            }
        }
        done(result);
    });
}

} // namespace lw
