/*
 * Builds a NetworkTime from the date header of a web answer, or from the device clock when that
 * header can't be had. The blocking and the callback form send the same request and hand the
 * response to FromResponse, which picks the source, logs a fallback and records the event, so the
 * two treat a failure alike. The state kept between calls is the server setting, which is guarded
 * by a mutex because ServerUrl and SetServerUrl both reach it.
 */
#include "shell/TimeOnline.h"

#include "platform/EventLog.h"
#include "platform/Http.h"
#include "platform/HttpDate.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace lw {
namespace {

std::mutex g_serverMutex;
std::string g_serverUrl;

NetworkTime Reading(int64_t utcMillis, TimeStyles style, bool fromServer) {
    NetworkTime t;
    t.fromServer = fromServer;
    t.isLocal = style == TimeStyles::AssumeUniversal;
    t.clockMillis = utcMillis;
    // The offset is asked for at the instant being read, so the result fits the zone's rule at
    // that time. An offset of 120 minutes adds 7,200,000 ms, which makes a local clockMillis unfit
    // for comparison with a universal one.
    if (t.isLocal)
        t.clockMillis += int64_t(WallClock().UtcOffsetMinutes(utcMillis)) * 60'000;
    return t;
}

HttpRequest TimeRequest() {
    HttpRequest request;
    request.method = "GET";
    request.url = TimeOnline::ServerUrl();
    request.timeoutSeconds = TimeOnline::kTimeoutSeconds;
    return request;
}

// The server's UTC time in milliseconds, or why there is none.
std::optional<int64_t> ServerMillis(const HttpResponse& response, std::string& why) {
    if (!response.ok) {
        // An empty error gets a general text, so the logged reason is not blank.
        why = response.error.empty() ? "request failed" : response.error;
        return std::nullopt;
    }
    std::optional<std::string> header = response.Header("date");
    if (!header) {
        why = "no date header";
        return std::nullopt;
    }
    std::optional<int64_t> seconds = ParseHttpDate(*header);
    if (!seconds) {
        why = "malformed date header";
        return std::nullopt;
    }
    // The header is parsed to whole seconds, so a server reading is a multiple of 1000 ms.
    return *seconds * 1000;
}

NetworkTime FromResponse(const HttpResponse& response, TimeStyles style, const char* form) {
    std::string why;
    std::optional<int64_t> millis = ServerMillis(response, why);
    nlohmann::json fields = {{"form", form}, {"local", style == TimeStyles::AssumeUniversal}};
    NetworkTime t;
    if (millis) {
        t = Reading(*millis, style, true);
        fields["source"] = "server";
    } else {
        t = TimeOnline::DeviceTime(style);
        fields["source"] = "device";
        fields["error"] = why;
        LW_LOG_WARN("network time unavailable (" + why + "); using the device clock");
    }
    EventLog::Record("network_time", std::move(fields));
    return t;
}

} // namespace

std::string TimeOnline::ServerUrl() {
    {
        // The lock covers the copy into the return value and is released before the environment is
        // read.
        std::lock_guard lock(g_serverMutex);
        if (!g_serverUrl.empty())
            return g_serverUrl;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LANEWARDEN_TIME_SERVER"); env && *env)
        return env;
    return kDefaultServer;
}

void TimeOnline::SetServerUrl(std::string url) {
    std::lock_guard lock(g_serverMutex);
    g_serverUrl = std::move(url);
}

NetworkTime TimeOnline::DeviceTime(TimeStyles timeStyles) {
    return Reading(WallClock().NowUtcMillis(), timeStyles, false);
}

NetworkTime TimeOnline::GetTime(TimeStyles timeStyles) {
    return FromResponse(Http().SendBlocking(TimeRequest()), timeStyles, "blocking");
}

void TimeOnline::GetTimeAsync(OnLoaded onLoaded, TimeStyles timeStyles) {
    // The callback is moved into the lambda, since GetTimeAsync may return before the response
    // comes.
    Http().Send(TimeRequest(), [onLoaded = std::move(onLoaded), timeStyles](const HttpResponse& response) {
        NetworkTime t = FromResponse(response, timeStyles, "async");
        if (onLoaded)
            onLoaded(t);
    });
}

} // namespace lw
