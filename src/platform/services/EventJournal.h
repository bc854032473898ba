#pragma once
// The outbound journal of the analytics and attribution clients: every
// event is appended as one JSON line to a file in the data folder and, when
// a collector address is set, sent to it in batches.
//
// Contract
// - Append writes the line at once (a line that cannot be written is
//   logged once per journal; the event still goes to the collector).
// - Each event carries "id": the run's random prefix and a sequence number,
//   so a collector can drop the copy of a batch that was sent again after a
//   time-out that had in fact landed.
// - Pump (on the frame loop, at any rate) sends the waiting events once
//   kBatchSize are waiting or the oldest has waited kFlushSeconds (real
//   time), in batches of up to kBatchSize as one POST of {"events": [...]}, one batch
//   in flight at a time. A 2xx answer removes the batch. A transport failure
//   or a 5xx/429 answer keeps it and retries after a delay that doubles from
//   kFirstRetrySeconds up to kMaxRetrySeconds (real time). Any other status
//   drops the batch (the collector refused it; retrying cannot help), logged.
// - At most kMaxWaiting events wait; beyond that the oldest are dropped
//   (logged). Waiting events are not kept across runs (the file keeps them).
// - Frame loop only. Completions that arrive after the journal is gone are
//   dropped.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace lw {

class EventJournal {
public:
    static constexpr size_t kBatchSize = 20;
    static constexpr size_t kMaxWaiting = 2000;
    static constexpr double kFlushSeconds = 30;
    static constexpr double kFirstRetrySeconds = 2;
    static constexpr double kMaxRetrySeconds = 300;
    static constexpr float kSendTimeoutSeconds = 10;

    // `file`: the JSON-lines file (empty: none); `collector`: an "https://"
    // or "http://" address (empty: none).
    EventJournal(std::string file, std::string collector);
    ~EventJournal();
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    // Stamps the event with "id" and "time" (UTC, ISO 8601) and keeps it.
    void Append(nlohmann::ordered_json event);
    void Pump();

    const std::string& file() const { return m_file; }
    size_t waiting() const;
    bool sending() const;

private:
    struct Queue;
    std::string m_file;
    std::shared_ptr<Queue> m_queue;
    std::string m_runId;
    uint64_t m_sequence = 0;
    bool m_fileFailed = false;
};

} // namespace lw
