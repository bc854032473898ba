/*
 * Runs HTTP requests through libcurl, either on the caller's thread or on worker threads fed from
 * one locked queue. Enqueue starts the workers and queues a job; a worker takes it out under the
 * lock and RunJob performs it outside the lock, then delivers the response on the worker or
 * through the main-thread queue. Perform builds one easy handle per request, and its callbacks
 * collect the answer in a Transfer on Perform's stack. An atomic flag lets Shutdown abort
 * transfers already running, while jobs still queued are answered as cancelled.
 */
#include "platform/CurlHttpClient.h"

#include "platform/Log.h"
#include "platform/MainThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace lw {
namespace {

void GlobalInitOnce() {
    // Function-local and static, so curl is initialised once per process however many clients are
    // made.
    static std::once_flag once;
    std::call_once(once, [] {
        CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK)
            LW_LOG_ERROR(std::string("curl_global_init failed: ") + curl_easy_strerror(rc));
    });
}

// Folds ASCII letters only, whatever the locale. The sizes are compared first, since std::equal
// would otherwise read past a shorter b.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// What curl's callbacks share during one transfer. The two pointers are borrowed from Perform and
// the client, so both must outlive curl_easy_perform.
struct Transfer {
    const IHttpClient::ProgressFn* progress = nullptr;
    const std::atomic<bool>* stopping = nullptr;
    size_t maxBodyBytes = 0;
    bool tooLarge = false;
    float lastProgress = 0;
    HttpResponse response;
};

// Returning anything but n makes curl end the transfer with a write error. The limit is tested by
// subtraction, which cannot wrap because the stored body never exceeds it: with a limit of 100 and
// 90 bytes stored, a chunk of 16 is refused since 16 > 10. A limit of 0 means none.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Each answer of a redirect chain starts a new body (OnHeader clears it).
    if (t->maxBodyBytes && n > t->maxBodyBytes - t->response.body.size()) {
        t->tooLarge = true;
        return 0;
    }
    t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line = Trim(std::string_view(data, n));
    // Each answer of a redirect chain (and an interim 100) starts with its
    // status line; only the last answer's headers are kept.
    if (line.starts_with("HTTP/")) {
        t->response.headers.clear();
        t->response.body.clear();
        return n;
    }
    // Splits at the first colon, so "X: a:b" gives "X" and "a:b". Lines without a name, such as
    // the blank one that ends the headers, are skipped but still reported as consumed, or curl
    // would fail the transfer.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return n;
    t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
    return n;
}

// A nonzero result aborts the transfer, which Perform reports as "cancelled". No step is reported
// while curl does not know the total size.
int OnTransferInfo(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->stopping->load(std::memory_order_relaxed))
        return 1;
    if (*t->progress && downloadTotal > 0) {
        // After a report at 0.50 the next one comes at about 0.51. The second condition lets the
        // final 1 through even when the last report was 0.995.
        float p = std::clamp(float(double(downloadNow) / double(downloadTotal)), 0.0f, 1.0f);
        // Steps of at least 1% keep the frame-loop queue short on big downloads.
        if (p >= t->lastProgress + 0.01f || (p >= 1 && t->lastProgress < 1)) {
            t->lastProgress = p;
            (*t->progress)(p);
        }
    }
    return 0;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

bool AppendHeader(CurlList& list, const std::string& line) {
    // curl returns the list's head, or null with the old list untouched. The old pointer is
    // released before the reset because it is usually the same head, which reset would otherwise
    // free.
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (!grown)
        return false;
    list.release();
    list.reset(grown);
    return true;
}

} // namespace

const char* CurlHttpClient::RedirectProtocols(std::string_view url) {
    return IsHttpsUrl(url) ? "https" : "http,https";
}

CurlHttpClient::CurlHttpClient() {
    GlobalInitOnce();
}

CurlHttpClient::~CurlHttpClient() {
    Shutdown();
}

void CurlHttpClient::Send(HttpRequest request, DoneFn done, ProgressFn progress) {
    Enqueue(Job{std::move(request), std::move(done), std::move(progress), true});
}

void CurlHttpClient::SendOnWorkerThread(HttpRequest request, DoneFn done) {
    Enqueue(Job{std::move(request), std::move(done), {}, false});
}

HttpResponse CurlHttpClient::SendBlocking(HttpRequest request) {
    if (m_stopping.load())
        return HttpFailure("client shut down");
    return Perform(request, {});
}

// Stops new work, wakes the workers and waits for them. The workers are swapped out under the lock
// but joined outside it, because they need the mutex to empty the queue; a second call finds none
// left to join.
void CurlHttpClient::Shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_mutex);
        m_shutDown = true;
        m_stopping.store(true);
        workers.swap(m_workers);
    }
    m_wake.notify_all();
    for (auto& worker : workers) {
        // std::thread::join throws when a thread tries to join itself.
        if (worker.get_id() == std::this_thread::get_id()) {
            LW_LOG_ERROR("HTTP client shut down from one of its own completion callbacks");
            worker.detach();
            continue;
        }
        worker.join();
    }
}

void CurlHttpClient::Enqueue(Job job) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_shutDown) {
            // Tested under the lock, so the pool is started once. It is also empty after Shutdown,
            // but m_shutDown keeps this branch from being reached again.
            if (m_workers.empty())
                for (int i = 0; i < kWorkerCount; ++i)
                    m_workers.emplace_back([this] { WorkerLoop(); });
            m_queue.push_back(std::move(job));
            m_wake.notify_one();
            return;
        }
    }
    // After shutdown the job fails here, on the caller's thread and outside the lock; a callback
    // meant for a worker then runs before Enqueue returns.
    RunJob(job, "client shut down");
}

void CurlHttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_shutDown; });
            // After shutdown the workers still empty the queue, cancelling what is left.
            if (m_queue.empty())
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs without the lock, so other workers can take jobs meanwhile and a completion
        // callback can queue another request.
        RunJob(job, m_stopping.load() ? "cancelled" : nullptr);
    }
}

void CurlHttpClient::RunJob(Job& job, const char* failure) {
    HttpResponse response;
    if (failure) {
        response = HttpFailure(failure);
    } else {
        ProgressFn report;
        if (job.progress && job.toMainThread) {
            // Each progress step posts its own closure, which may run after this job is gone. The
            // shared pointer keeps the one callback alive for all of them without copying it.
            auto shared = std::make_shared<ProgressFn>(std::move(job.progress));
            report = [shared](float p) { MainThread::Post([shared, p] { (*shared)(p); }); };
        } else {
            report = std::move(job.progress);
        }
        response = Perform(job.request, report);
    }
    if (!job.done)
        return;
    if (job.toMainThread)
        MainThread::Post([done = std::move(job.done), r = std::move(response)] { done(r); });
    else
        job.done(response);
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request, const ProgressFn& progress) {
    if (auto why = CheckHttpRequest(request))
        return HttpFailure(std::move(*why));
    if (m_stopping.load())
        return HttpFailure("cancelled");

    CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
    CurlList headers(nullptr, &curl_slist_free_all);
    if (!curl)
        return HttpFailure("could not start a transfer");
    CURL* h = curl.get();

    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        hasExpect = hasExpect || EqualsIgnoreCase(name, "Expect");
        // "Name;" is curl's way to send a header with an empty value.
        if (!AppendHeader(headers, value.empty() ? name + ";" : name + ": " + value))
            return HttpFailure("out of memory");
    }
    // Without this curl holds big bodies (over 1 MiB) for a second waiting for "100 Continue".
    if (!hasExpect && !AppendHeader(headers, "Expect:"))
        return HttpFailure("out of memory");

    Transfer transfer;
    transfer.progress = &progress;
    transfer.stopping = &m_stopping;
    transfer.maxBodyBytes = request.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    // curl takes a time-out of 0 as no limit, so a time that rounds to 0 ms becomes 1. The connect
    // limit never exceeds the whole: 30 s gives 30000 and 10000 ms, 5 s gives 5000 for both.
    const long timeoutMs = std::max(1L, std::lround(ClampHttpTimeout(request.timeoutSeconds) * 1000.0f));
    const long connectMs = std::min(timeoutMs, std::lround(kMaxConnectSeconds * 1000.0f));

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https caller trusts what it gets because of TLS: a redirect must not take that away.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols(request.url));
    // Refuses a body whose announced length is too big before it is read; OnBody catches the ones
    // that announce no length.
    if (request.maxBodyBytes)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this curl may use a signal to time out name lookups, which does not work with
    // transfers on several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Lanewarden");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    // Always on: besides progress, this is where a shutdown aborts the transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);

    // NOBODY also tells curl not to wait for a body, which naming the method alone would not do.
    if (request.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (request.method == "GET" && request.body.empty()) {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else {
        if (request.method == "POST" || !request.body.empty()) {
            // The explicit size lets a body contain zero bytes. curl does not copy the data, so
            // request.body must stay unchanged until the transfer ends.
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
        }
        // POSTFIELDS turns the request into a POST, so a PUT with a body is that same transfer
        // under another method name. A DELETE without a body sets the name alone.
        if (request.method != "POST")
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        if (rc == CURLE_ABORTED_BY_CALLBACK)
            return HttpFailure("cancelled");
        // curl reports a body refused by OnBody as a plain write error, so the flag is needed to
        // tell that case apart.
        if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            return HttpFailure(std::string(kHttpTooLarge) + " (more than " + std::to_string(request.maxBodyBytes) +
                               " bytes)");
        return HttpFailure(errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(rc)));
    }
    HttpResponse response = std::move(transfer.response);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // ok means that an answer arrived, not that the server was content: a 404 gives ok with status
    // 404.
    response.ok = true;
    response.status = int(status);
    // Gives the caller a closing 1 when the size was unknown or the last step reported stayed
    // below it.
    if (progress && transfer.lastProgress < 1)
        progress(1);
    return response;
}

} // namespace lw
