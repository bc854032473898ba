#pragma once
// The platform's HTTP client: requests with method, headers, body and a
// bounded time-out; responses with status, headers and body.
//
// Contract
// - Only "http" and "https" URLs are sent; anything else (and a request with
//   a malformed method or a header carrying CR/LF) fails without touching the
//   network. HTTPS always checks the certificate and the host name.
// - `ok` means the transfer itself worked: an answer came back. An HTTP error
//   status (404, 500) is still ok; look at `status`. When `ok` is false,
//   `status` is 0 and `error` says why (refused, timed out, cancelled, ...).
// - Every request ends in exactly one completion, also when it fails, times
//   out or is cancelled by Shutdown; `progress` calls (if any) all come
//   before it. Progress is the downloaded fraction in (0, 1], never falls,
//   and reaches 1 on success; it is reported only when the size is known.
// - A request with `maxBodyBytes` set stops as soon as the answer's body is
//   known to be longer (its Content-Length, or the bytes received so far):
//   `ok` is false and `error` starts with kHttpTooLarge. Nothing beyond the
//   cap is kept in memory.
// - Redirects are followed within the same kind of security: an https
//   request follows https redirects only; an http one follows http and https.
// - The time-out covers the whole transfer (connecting included) and is
//   clamped by ClampHttpTimeout, so no request can hang a caller for more
//   than kHttpMaxTimeoutSeconds.
//
// Threads
// - Send: the transfer runs on a worker thread of the client; `done` and
//   `progress` are posted to lw::MainThread and run on the frame loop at its
//   next Drain, never inside Send. This is the form for game code.
// - SendBlocking: the transfer runs on the calling thread, which waits for
//   it (at most the clamped time-out). On the frame loop this stalls the
//   game for that long.
// - SendOnWorkerThread: `done` runs on the client's completion thread (a
//   worker, not the frame loop). It must not touch scene objects; hand the
//   result over to the frame loop (a locked or atomic field that a routine
//   polls, or MainThread::Post).
// - Send, SendBlocking and SendOnWorkerThread may be called from any thread.
// - Shutdown aborts transfers in flight, completes every request with
//   `ok == false` and `error == "cancelled"`, and joins the worker threads.
//   Requests sent afterwards fail with "client shut down": Send still answers
//   through the frame loop, SendOnWorkerThread on the caller's thread (no
//   worker is left). The destructor shuts down as well.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

inline constexpr float kHttpDefaultTimeoutSeconds = 10;
inline constexpr float kHttpMaxTimeoutSeconds = 60;
inline constexpr const char* kHttpTooLarge = "answer too large";

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = kHttpDefaultTimeoutSeconds;
    // The longest body accepted in the answer; 0 for no cap.
    size_t maxBodyBytes = 0;
};

struct HttpResponse {
    // Transport success: an answer arrived, whatever its status.
    bool ok = false;
    int status = 0;
    std::string error;
    // The headers of the final answer (after redirects), in arrival order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

// The time-out actually used: a non-positive or non-number time-out becomes
// the default, a larger one than kHttpMaxTimeoutSeconds is cut to it.
float ClampHttpTimeout(float seconds);

// Why the request must not be sent, or none when it may.
std::optional<std::string> CheckHttpRequest(const HttpRequest& request);

// Whether the URL's scheme is https (in any case).
bool IsHttpsUrl(std::string_view url);

// A failed response carrying `error`.
HttpResponse HttpFailure(std::string error);

class IHttpClient {
public:
    using DoneFn = std::function<void(const HttpResponse&)>;
    using ProgressFn = std::function<void(float progress)>;

    virtual ~IHttpClient() = default;

    virtual void Send(HttpRequest request, DoneFn done, ProgressFn progress = {}) = 0;
    virtual HttpResponse SendBlocking(HttpRequest request) = 0;
    virtual void SendOnWorkerThread(HttpRequest request, DoneFn done) = 0;
    virtual void Shutdown() = 0;
};

// The process-wide client, created on first use (the curl client). The game
// should call Http().Shutdown() before it exits so that no transfer outlives
// the frame loop.
IHttpClient& Http();
// Installs a client (null restores a fresh curl client). The previous one is
// shut down and destroyed. Call it on the frame loop while nobody else holds
// a reference from Http().
void SetHttp(std::unique_ptr<IHttpClient> client);

} // namespace lw
