/*
 * Stamps events, appends them to a file and queues them in memory for delivery to a collector in
 * batches. Append calls Pump itself, so a full batch can leave at once, while the timed flush and
 * the retries depend on Pump being called again later. The events at the front of the queue belong
 * to the request under way. Its completion holds the queue weakly and either removes those events
 * by count or leaves them in place for another attempt.
 */
#include "platform/services/EventJournal.h"

#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace lw {

struct EventJournal::Queue {
    std::string collector;
    std::deque<nlohmann::ordered_json> waiting;
    // How many events at the front of waiting the current request carries; zero means that no
    // request is under way.
    size_t inFlight = 0;
    // Real time before which Pump sends nothing. A settled batch sets it back to zero.
    double nextAttempt = 0;
    double retryDelay = 0;
    // When the oldest waiting event arrived (real time).
    double since = 0;
};

namespace {

std::string RunId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 12; ++i)
        id.push_back(kHex[device() % 16]);
    return id;
}

// Splits the milliseconds into whole seconds and a remainder: 1500 gives
// "1970-01-01T00:00:01.500Z". The calendar fields count years from 1900 and months from 0, hence
// the two additions.
std::string UtcIso(int64_t millis) {
    std::time_t seconds = std::time_t(millis / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(millis % 1000));
    return text;
}

} // namespace

EventJournal::EventJournal(std::string file, std::string collector)
    : m_file(std::move(file)), m_queue(std::make_shared<Queue>()), m_runId(RunId()) {
    m_queue->collector = std::move(collector);
    if (!m_file.empty()) {
        std::error_code ec;
        std::filesystem::path path(m_file);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), ec);
    }
}

EventJournal::~EventJournal() = default;

void EventJournal::Append(nlohmann::ordered_json event) {
    nlohmann::ordered_json line;
    line["id"] = m_runId + "-" + std::to_string(++m_sequence);
    line["time"] = UtcIso(WallClock().NowUtcMillis());
    // Copied after the stamp, so "id" and "time" lead the line. An event must not have members of
    // these names, since they would overwrite the stamp.
    for (auto& [key, value] : event.items())
        line[key] = value;
    if (!m_file.empty()) {
        std::ofstream out(m_file, std::ios::app | std::ios::binary);
        out << line.dump() << '\n';
        // A failed open, write or flush leaves the stream in a failed state, so this one test
        // catches all three.
        if (!out.flush() && !m_fileFailed) {
            m_fileFailed = true;
            LW_LOG_WARN("event journal: cannot write " + m_file);
        }
    }
    if (m_queue->collector.empty())
        return;
    if (m_queue->waiting.empty())
        m_queue->since = Time::realtime();
    m_queue->waiting.push_back(std::move(line));
    if (m_queue->waiting.size() > kMaxWaiting) {
        // Never drop what is in flight: its answer removes it by count.
        size_t drop = m_queue->waiting.size() - kMaxWaiting;
        // Dropping starts behind the events in flight. With 2000 waiting, 20 of them in flight,
        // one more makes 2001: drop is 1 and the event at index 20 goes, while the first 20 stay
        // for their answer.
        auto first = m_queue->waiting.begin() + std::ptrdiff_t(m_queue->inFlight);
        drop = std::min(drop, m_queue->waiting.size() - m_queue->inFlight);
        m_queue->waiting.erase(first, first + std::ptrdiff_t(drop));
        LW_LOG_WARN("event journal: the collector is behind; " + std::to_string(drop) + " events dropped");
    }
    Pump();
}

void EventJournal::Pump() {
    Queue& q = *m_queue;
    if (q.collector.empty() || q.inFlight > 0 || q.waiting.empty() || Time::realtime() < q.nextAttempt)
        return;
    // Five events wait until 30 seconds have passed, while twenty go at once. A failed attempt
    // leaves since unchanged, so a kept batch passes this test again as soon as its retry delay is
    // over.
    if (q.waiting.size() < kBatchSize && Time::realtime() - q.since < kFlushSeconds)
        return;
    size_t count = std::min(kBatchSize, q.waiting.size());
    nlohmann::ordered_json body;
    body["events"] = nlohmann::ordered_json::array();
    // The events are copied, not moved, because the queue must still hold them if the batch has to
    // be sent again.
    for (size_t i = 0; i < count; ++i)
        body["events"].push_back(q.waiting[i]);
    // Set before Send, so that the reset in the completion cannot be overwritten afterwards.
    q.inFlight = count;
    HttpRequest request;
    request.method = "POST";
    request.url = q.collector;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.dump();
    request.timeoutSeconds = kSendTimeoutSeconds;
    std::weak_ptr<Queue> weak = m_queue;
    Http().Send(std::move(request), [weak, count](const HttpResponse& response) {
        std::shared_ptr<Queue> queue = weak.lock();
        if (!queue)
            return;
        queue->inFlight = 0;
        bool delivered = response.ok && response.status >= 200 && response.status < 300;
        // A 503 or a 429 is tried again. A 404 is neither delivered nor retried, so it leaves the
        // queue the same way as a delivered batch and does not block the events behind it.
        bool retry = !response.ok || response.status >= 500 || response.status == 429;
        if (delivered || !retry) {
            if (!delivered)
                LW_LOG_WARN("event journal: the collector refused a batch (status " + std::to_string(response.status) +
                            "); it is dropped");
            size_t n = std::min(count, queue->waiting.size());
            queue->waiting.erase(queue->waiting.begin(), queue->waiting.begin() + std::ptrdiff_t(n));
            queue->retryDelay = 0;
            queue->nextAttempt = 0;
            queue->since = Time::realtime();
            return;
        }
        // Repeated failures wait 2, 4, 8 seconds and so on up to 256, then 300 each time, because
        // 512 is above the limit.
        queue->retryDelay =
            queue->retryDelay <= 0 ? kFirstRetrySeconds : std::min(queue->retryDelay * 2, kMaxRetrySeconds);
        queue->nextAttempt = Time::realtime() + queue->retryDelay;
        LW_LOG_INFO("event journal: sending failed (" +
                    (response.ok ? "status " + std::to_string(response.status) : response.error) + "); retry in " +
                    std::to_string(int(queue->retryDelay)) + " s");
    });
}

size_t EventJournal::waiting() const {
    return m_queue->waiting.size();
}

bool EventJournal::sending() const {
    return m_queue->inFlight > 0;
}

} // namespace lw
