#include "platform/Http.h"

#include "platform/CurlHttpClient.h"
#include "platform/Log.h"

#include <cmath>
#include <mutex>

namespace lw {
namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool HttpEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// RFC 9110 token characters: what a method or a header name may be made of.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!IsTokenChar(c))
            return false;
    return true;
}

// A header value may hold tabs and visible characters, never a line break
// (which would let the value start a header or a request of its own).
bool IsHeaderValue(std::string_view s) {
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f)
            return false;
    }
    return true;
}

bool HasHttpScheme(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos)
        return false;
    std::string_view scheme = url.substr(0, colon);
    return HttpEqualsIgnoreCase(scheme, "http") || HttpEqualsIgnoreCase(scheme, "https");
}

// Built on first use (a user-provided constructor forces dynamic
// initialisation), so it is destroyed at exit before the main-thread queue
// that its shutdown posts to.
struct ClientHolder {
    ClientHolder() {}
    std::mutex mutex;
    std::unique_ptr<IHttpClient> client;
};

ClientHolder& Holder() {
    static ClientHolder holder;
    return holder;
}

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (HttpEqualsIgnoreCase(key, name))
            return value;
    return std::nullopt;
}

float ClampHttpTimeout(float seconds) {
    if (!(seconds > 0) || std::isnan(seconds))
        return kHttpDefaultTimeoutSeconds;
    return seconds > kHttpMaxTimeoutSeconds ? kHttpMaxTimeoutSeconds : seconds;
}

std::optional<std::string> CheckHttpRequest(const HttpRequest& request) {
    if (!HasHttpScheme(request.url))
        return "unsupported URL scheme (only http and https)";
    for (char c : request.url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return "URL contains spaces or control characters";
    }
    if (!IsToken(request.method))
        return "invalid method";
    for (const auto& [name, value] : request.headers)
        if (!IsToken(name) || !IsHeaderValue(value))
            return "invalid header";
    return std::nullopt;
}

bool IsHttpsUrl(std::string_view url) {
    size_t colon = url.find("://");
    return colon != std::string_view::npos && HttpEqualsIgnoreCase(url.substr(0, colon), "https");
}

HttpResponse HttpFailure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

IHttpClient& Http() {
    ClientHolder& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.client)
        h.client = std::make_unique<CurlHttpClient>();
    return *h.client;
}

void SetHttp(std::unique_ptr<IHttpClient> client) {
    ClientHolder& h = Holder();
    std::unique_ptr<IHttpClient> old;
    {
        std::lock_guard lock(h.mutex);
        old = std::move(h.client);
        h.client = client ? std::move(client) : std::make_unique<CurlHttpClient>();
    }
    // Outside the lock: shutting down joins workers whose callbacks may call Http().
    if (old)
        old->Shutdown();
}

} // namespace lw
