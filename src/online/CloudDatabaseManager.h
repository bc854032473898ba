#pragma once
// The game's one gateway to the cloud database: the persistent
// "CloudDatabase-System" object, made once at load (Init), through whose
// static operations every cloud record is read and written. It knows no
// record formats: callers build the paths (CloudPath, from validated keys)
// and the JSON, and parse what comes back.
//
// Contract
// - The database client (ICloudDatabase) is installed separately
//   (SetDatabase) and outlives managers; a manager that wakes takes it as
//   `cloudDatabase` and tells it to go online. A second manager destroys
//   its object when it wakes, and Instance stays the first.
// - Every starting operation returns a handle and ends in exactly one call
//   of its callback (an absent callback is allowed) on the frame loop,
//   within the client's time-out, unless it is stopped (StopProcess) or its
//   token is cancelled (CancelScope.h; the default token is the active
//   scene's, so nothing calls back into a scene that has gone).
// - Without a manager or a client, an operation starts nothing, returns an
//   empty handle and fails on the next frame.
// - Reads (DownloadDatabase, DownloadQuery): while the network is
//   unreachable the callback gets null at once, inside the call, before the
//   handle is returned (callers must not rely on holding the handle in that
//   callback). A failed read (offline, denied, timed out) gives null; a node
//   that holds nothing gives a snapshot whose value is null. The snapshot
//   pointer is valid during the callback only.
// - Writes (UploadDatabaseJson, UploadDatabase, DeleteDatabase): true when
//   the write finished without failure. A value of null removes the node.
//   While unreachable, writes and transactions fail on the next frame
//   without being queued.
// - UpdateDatabase: the named children of the node (names may be paths
//   below it, "a/b") written together or not at all, each judged by the
//   access rules against the tree as the whole write leaves it; so a claim
//   whose rules refuse any repeat answers true exactly once.
// - RunTransaction: `update` runs on a worker of the client, maybe several
//   times, first perhaps with a stale or null value; it must touch only its
//   argument and what it captured by value, and may answer Abort. The
//   callback gets `success` (no failure and the node holds a value
//   afterwards) and `committed` (this call's update was written): claims
//   that must happen once go by `committed`.
// - StopProcess: with an empty handle nothing; otherwise the operation's
//   callback never runs. A task already handed to the client is not
//   recalled and may still take effect.
// - Nothing here shows a message or touches the busy overlay; callers do.
// Frame loop only.

#include "online/CancelScope.h"
#include "platform/Component.h"
#include "platform/cloud/ICloudDatabase.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

namespace lw {

// The handle of one started operation; empty when nothing was started.
class CloudOperation {
public:
    CloudOperation() = default;
    explicit operator bool() const { return m_stop != nullptr; }

    // A fresh handle of an operation that is starting.
    static CloudOperation Start() { return CloudOperation(std::make_shared<std::atomic<bool>>(false)); }
    void Stop() const {
        if (m_stop)
            m_stop->store(true);
    }
    bool Stopped() const { return m_stop && m_stop->load(); }
    // The client's view of the stop: its callback is dropped once stopped.
    CloudCancelToken Token() const { return CloudCancelToken(m_stop); }

private:
    explicit CloudOperation(std::shared_ptr<std::atomic<bool>> stop) : m_stop(std::move(stop)) {}
    std::shared_ptr<std::atomic<bool>> m_stop;
};

class CloudDatabaseManager final : public Component {
public:
    static constexpr const char* kObjectName = "CloudDatabase-System";

    using DoneFn = std::function<void(bool success)>;
    using ReadFn = std::function<void(const CloudSnapshot* snapshot)>;
    using UpdateFn = ICloudDatabase::UpdateFn;
    using TransactionFn = std::function<void(bool success, bool committed)>;

    static CloudDatabaseManager* Instance();
    static void Init();

    static void SetDatabase(std::unique_ptr<ICloudDatabase> database);
    static ICloudDatabase* Database();

    ICloudDatabase* cloudDatabase = nullptr;

    static CloudOperation UploadDatabaseJson(const CloudPath& path, std::string_view json, DoneFn callback,
                                             CancelToken token = CancelScope::Scene());
    static CloudOperation UploadDatabase(const CloudPath& path, nlohmann::json value, DoneFn callback,
                                         CancelToken token = CancelScope::Scene());
    static CloudOperation UpdateDatabase(const CloudPath& path, nlohmann::json children, DoneFn callback,
                                         CancelToken token = CancelScope::Scene());
    static CloudOperation DeleteDatabase(const CloudPath& path, DoneFn callback,
                                         CancelToken token = CancelScope::Scene());
    static CloudOperation DownloadDatabase(const CloudPath& path, ReadFn callback,
                                           CancelToken token = CancelScope::Scene());
    static CloudOperation DownloadQuery(const CloudQuery& query, ReadFn callback,
                                        CancelToken token = CancelScope::Scene());
    static CloudOperation RunTransaction(const CloudPath& path, UpdateFn update, TransactionFn callback,
                                         CancelToken token = CancelScope::Scene());
    static void StopProcess(const CloudOperation& handle);

    void Awake() override;
    void OnDestroy() override;

private:
};

} // namespace lw
