#pragma once
// The cloud database client over a backend (ICloudBackend.h): implements
// every promise of ICloudDatabase.h that does not depend on where the data
// lives.
//
// Threads: writes and transactions run in the order they were made, one at
// a time, on one worker; reads run on kReadWorkers others, so a read made
// after a write may overtake it (chain on the write's callback to read your
// own write). One timer thread fails calls at their deadline. Results go to
// the frame loop through MainThread::Post.

#include "platform/cloud/ICloudBackend.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lw {

class CloudClient final : public ICloudDatabase {
public:
    static constexpr int kReadWorkers = 2;
    static constexpr float kMaxTimeoutSeconds = 60;

    explicit CloudClient(std::unique_ptr<ICloudBackend> backend);
    ~CloudClient() override;
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    void Get(const CloudPath& path, ReadFn done, CloudCancelToken cancel = {}) override;
    void Query(const CloudQuery& query, ReadFn done, CloudCancelToken cancel = {}) override;
    void Set(const CloudPath& path, nlohmann::json value, DoneFn done, CloudCancelToken cancel = {}) override;
    void SetJson(const CloudPath& path, std::string_view json, DoneFn done, CloudCancelToken cancel = {}) override;
    void Update(const CloudPath& path, nlohmann::json children, DoneFn done, CloudCancelToken cancel = {}) override;
    void Remove(const CloudPath& path, DoneFn done, CloudCancelToken cancel = {}) override;
    void RunTransaction(const CloudPath& path, UpdateFn update, TransactionFn done,
                        CloudCancelToken cancel = {}) override;

    void GoOnline() override { m_online = true; }
    void GoOffline() override { m_online = false; }
    bool IsOnline() const override { return m_online; }
    void SetReachability(std::function<bool()> reachable) override { m_reachable = std::move(reachable); }

    void SetAuth(CloudAuth auth) override { m_auth = std::move(auth); }
    const CloudAuth& Auth() const override { return m_auth; }
    std::optional<int64_t> ServerNowMillis() const override { return m_backend->ServerNowMillis(); }

    void SetTimeout(float seconds) override;
    float Timeout() const override { return m_timeout; }

    void Shutdown() override;

    ICloudBackend& Backend() { return *m_backend; }

private:
    struct Call {
        CloudRequest request;
        // Turns the reply into the caller's result and posts it to the frame loop.
        std::function<void(CloudReply&&)> deliver;
        std::atomic<bool> finished{false};
    };
    using Deliver = std::function<void(CloudReply&&)>;

    static Deliver ForWrite(DoneFn done, CloudCancelToken cancel);
    static Deliver ForRead(ReadFn done, CloudCancelToken cancel);
    static Deliver ForTransaction(TransactionFn done, CloudCancelToken cancel);
    static void Finish(Call& call, CloudReply&& reply);

    // Validates, then queues the call (or fails it at once).
    void Start(CloudRequest request, Deliver deliver, const std::string& invalid, CloudError invalidError);
    void StartThreads();
    void WorkerLoop(bool writes);
    void TimerLoop();

    std::unique_ptr<ICloudBackend> m_backend;
    CloudAuth m_auth;
    float m_timeout = kDefaultTimeoutSeconds;
    bool m_online = true;
    std::function<bool()> m_reachable;

    std::mutex m_mutex;
    std::condition_variable m_wakeWorkers;
    std::condition_variable m_wakeTimer;
    std::deque<std::shared_ptr<Call>> m_writes;
    std::deque<std::shared_ptr<Call>> m_reads;
    std::multimap<CloudRequest::Deadline, std::weak_ptr<Call>> m_deadlines;
    std::vector<std::thread> m_threads;
    bool m_shutDown = false;
};

} // namespace lw
