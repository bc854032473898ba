#pragma once
// The HTTP client of tests and `--headless` runs: no network, no threads.
// Tests fill a table of canned answers; every other URL fails as if there
// were no network ("no network"). Every request is recorded, also the ones
// that fail.
//
// Matching: an exact URL entry wins; otherwise the entry with the longest
// prefix of the URL; otherwise "no network". Requests that Http.h forbids
// (another scheme, bad method or header) fail with the same reason as in the
// curl client.
//
// Delivery: the completions of Send and SendOnWorkerThread both run on the
// frame loop, on the (1 + delay frames)-th MainThread::Drain after the call
// (never inside it); this client's "completion thread" is the frame loop.
// A successful Send reports progress 1 just before its completion.
// SendBlocking answers at once. Thread-safe; tables and delay may be changed
// at any time and apply to requests sent afterwards.

#include "platform/Http.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace lw {

class HeadlessHttpClient final : public IHttpClient {
public:
    // A successful answer with the given status, body and headers.
    static HttpResponse Canned(int status, std::string body = {},
                               std::vector<std::pair<std::string, std::string>> headers = {});

    void AddResponse(std::string url, HttpResponse response);
    void AddPrefixResponse(std::string prefix, HttpResponse response);
    void ClearResponses();
    void SetDelayFrames(int frames);

    std::vector<HttpRequest> Requests() const;
    void ClearRequests();

    void Send(HttpRequest request, DoneFn done, ProgressFn progress = {}) override;
    HttpResponse SendBlocking(HttpRequest request) override;
    void SendOnWorkerThread(HttpRequest request, DoneFn done) override;
    void Shutdown() override;

private:
    HttpResponse Answer(const HttpRequest& request, int* delayFrames);

    mutable std::mutex m_mutex;
    std::map<std::string, HttpResponse> m_exact;
    std::map<std::string, HttpResponse> m_prefixes;
    std::vector<HttpRequest> m_requests;
    int m_delayFrames = 0;
    bool m_shutDown = false;
};

} // namespace lw
