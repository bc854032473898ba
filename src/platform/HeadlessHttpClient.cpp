/*
 * Answers HTTP requests from two in-memory tables. Each way of sending goes through Answer, which
 * records the request and picks the response under the mutex at call time. The asynchronous forms
 * then queue the completion on the main thread, so later table changes don't affect an answer
 * already picked.
 */
#include "platform/HeadlessHttpClient.h"

#include "platform/Log.h"
#include "platform/MainThread.h"

#include <functional>

namespace lw {
namespace {

// Runs `fn` on the (1 + frames)-th drain from now: each drain passes it on to
// the next one, since calls posted while draining wait for the next frame.
void PostAfterFrames(int frames, std::function<void()> fn) {
    // With frames = 2, the first drain posts again with 1, the second with 0, which posts fn
    // itself, and the third runs it.
    if (frames <= 0) {
        MainThread::Post(std::move(fn));
        return;
    }
    MainThread::Post([frames, fn = std::move(fn)]() mutable { PostAfterFrames(frames - 1, std::move(fn)); });
}

} // namespace

HttpResponse HeadlessHttpClient::Canned(int status, std::string body,
                                        std::vector<std::pair<std::string, std::string>> headers) {
    HttpResponse response;
    // ok means that the transfer completed, whatever the status: a canned 404 has ok set too.
    response.ok = true;
    response.status = status;
    response.body = std::move(body);
    response.headers = std::move(headers);
    return response;
}

void HeadlessHttpClient::AddResponse(std::string url, HttpResponse response) {
    std::lock_guard lock(m_mutex);
    m_exact[std::move(url)] = std::move(response);
}

void HeadlessHttpClient::AddPrefixResponse(std::string prefix, HttpResponse response) {
    std::lock_guard lock(m_mutex);
    m_prefixes[std::move(prefix)] = std::move(response);
}

void HeadlessHttpClient::ClearResponses() {
    std::lock_guard lock(m_mutex);
    m_exact.clear();
    m_prefixes.clear();
}

void HeadlessHttpClient::SetDelayFrames(int frames) {
    if (!LW_CHECK(frames >= 0))
        frames = 0;
    std::lock_guard lock(m_mutex);
    m_delayFrames = frames;
}

std::vector<HttpRequest> HeadlessHttpClient::Requests() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can read it while other threads go on sending.
    return m_requests;
}

void HeadlessHttpClient::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

HttpResponse HeadlessHttpClient::Answer(const HttpRequest& request, int* delayFrames) {
    std::lock_guard lock(m_mutex);
    // Recorded ahead of the checks, so refused requests and those sent after Shutdown are listed
    // as well.
    m_requests.push_back(request);
    if (delayFrames)
        *delayFrames = m_delayFrames;
    if (m_shutDown)
        return HttpFailure("client shut down");
    if (auto why = CheckHttpRequest(request))
        return HttpFailure(std::move(*why));
    const HttpResponse* found = nullptr;
    if (auto it = m_exact.find(request.url); it != m_exact.end()) {
        found = &it->second;
    } else {
        size_t bestLength = 0;
        for (const auto& [prefix, response] : m_prefixes) {
            // Testing found first lets an empty prefix match, as its length 0 never exceeds
            // bestLength. For "abcd", the entry "ab" is taken and then replaced by the longer
            // "abc".
            if (request.url.starts_with(prefix) && (!found || prefix.size() > bestLength)) {
                found = &response;
                bestLength = prefix.size();
            }
        }
    }
    if (!found)
        return HttpFailure("no network");
    // As the real client: a body over the cap ends the transfer.
    if (found->ok && request.maxBodyBytes && found->body.size() > request.maxBodyBytes)
        return HttpFailure(std::string(kHttpTooLarge) + " (more than " + std::to_string(request.maxBodyBytes) +
                           " bytes)");
    // Copied while the lock is held, since found points into a table that another thread may
    // clear. A body exactly at the cap gets here, and a cap of 0 means no limit.
    return *found;
}

void HeadlessHttpClient::Send(HttpRequest request, DoneFn done, ProgressFn progress) {
    int frames = 0;
    HttpResponse response = Answer(request, &frames);
    // The callbacks run later without the mutex, so done may itself send another request.
    PostAfterFrames(frames, [done = std::move(done), progress = std::move(progress), r = std::move(response)] {
        if (progress && r.ok)
            progress(1);
        if (done)
            done(r);
    });
}

HttpResponse HeadlessHttpClient::SendBlocking(HttpRequest request) {
    return Answer(request, nullptr);
}

void HeadlessHttpClient::SendOnWorkerThread(HttpRequest request, DoneFn done) {
    Send(std::move(request), std::move(done));
}

void HeadlessHttpClient::Shutdown() {
    std::lock_guard lock(m_mutex);
    // Affects later requests only; completions already queued still run.
    m_shutDown = true;
}

} // namespace lw
