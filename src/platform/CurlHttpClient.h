#pragma once
// The HTTP client over libcurl's easy interface.
//
// Asynchronous requests (Send, SendOnWorkerThread) wait in one queue served
// by a fixed pool of kWorkerCount worker threads, started on the first such
// request; each transfer uses its own easy handle. A request waiting in the
// queue is not yet timed: its time-out starts when a worker takes it.
// SendBlocking does not use the pool: its transfer runs on the caller's
// thread. See Http.h for the threading contract of the three forms.
//
// Transfers follow at most kMaxRedirects redirects (RedirectProtocols),
// verify the peer's certificate and host name, and never raise signals.

#include "platform/Http.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace lw {

class CurlHttpClient final : public IHttpClient {
public:
    static constexpr int kWorkerCount = 4;
    static constexpr long kMaxRedirects = 5;
    static constexpr float kMaxConnectSeconds = 10;

    // The schemes a redirect of a request to `url` may lead to: "https" from
    // an https url, "http,https" from an http one.
    static const char* RedirectProtocols(std::string_view url);

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, DoneFn done, ProgressFn progress = {}) override;
    HttpResponse SendBlocking(HttpRequest request) override;
    void SendOnWorkerThread(HttpRequest request, DoneFn done) override;
    void Shutdown() override;

private:
    struct Job {
        HttpRequest request;
        DoneFn done;
        ProgressFn progress;
        // Completion and progress go to the frame loop (Send) or run on the worker.
        bool toMainThread = true;
    };

    void Enqueue(Job job);
    void WorkerLoop();
    // Performs the job, or fails it with `failure` when that is set, and delivers the result.
    void RunJob(Job& job, const char* failure);
    HttpResponse Perform(const HttpRequest& request, const ProgressFn& progress);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::vector<std::thread> m_workers;
    bool m_shutDown = false;
    // Read by transfers in flight, which abort when it is set.
    std::atomic<bool> m_stopping{false};
};

} // namespace lw
