#pragma once
// What a cloud client runs its calls on: the local store or the REST
// protocol. CloudClient does the shared work (validation, time-outs,
// offline, worker threads, delivery on the frame loop, cancellation) and
// hands each call to Run on one of its worker threads.
//
// Contract for implementations: Run blocks until the call is done, or
// returns Timeout soon after `deadline`; it may run on several worker
// threads at once. Abort makes calls in progress return soon (with any
// failure) and is called from another thread at shutdown.

#include "platform/cloud/ICloudDatabase.h"

#include <chrono>

namespace lw {

enum class CloudOp { Get, Query, Set, Update, Remove, Transaction };

struct CloudRequest {
    using Deadline = std::chrono::steady_clock::time_point;

    CloudOp op = CloudOp::Get;
    CloudPath path;
    CloudQuery query;
    // Set: the new value in stored form (null removes). Update: an object of
    // children in stored form, each null to remove.
    nlohmann::json value;
    ICloudDatabase::UpdateFn update;
    CloudAuth auth;
    Deadline deadline;
};

struct CloudReply {
    bool ok = false;
    CloudError error = CloudError::None;
    std::string message;
    // Reads and transactions: the value in read form.
    nlohmann::json value;
    std::vector<std::pair<std::string, nlohmann::json>> children;
    bool committed = false;

    static CloudReply Failure(CloudError error, std::string message) {
        CloudReply r;
        r.error = error;
        r.message = std::move(message);
        return r;
    }
};

class ICloudBackend {
public:
    virtual ~ICloudBackend() = default;
    virtual CloudReply Run(const CloudRequest& request) = 0;
    virtual void Abort() {}
    // See ICloudDatabase::ServerNowMillis; thread-safe.
    virtual std::optional<int64_t> ServerNowMillis() const { return std::nullopt; }
};

} // namespace lw
