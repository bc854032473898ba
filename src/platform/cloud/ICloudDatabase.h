#pragma once
// The cloud database: a tree of JSON nodes addressed by CloudPath. Two
// clients stand behind this interface (see CloudSettings.h for choosing one):
// the local store kept in the data folder, and the REST client of the hosted
// service (or of tools/cloud-server on this machine or network).
//
// Values
// - Nodes hold null, booleans, 64-bit integers, doubles, strings and
//   objects. An array is stored as an object keyed "0", "1", ... and reads
//   back as an array while more than half of the indices up to its largest
//   are present (missing ones read as null).
// - A double with a whole value in the 64-bit range reads back as an integer.
// - Setting null removes a node; a parent left without children disappears,
//   up to the root. Object keys inside values follow CloudPath's key rules;
//   a value with a bad key is refused whole.
//
// Calls
// - Every call ends in exactly one callback, run on the frame loop
//   (MainThread::Drain), never inside the call itself. An absent callback is
//   allowed.
// - Every call reports failure within the time-out (SetTimeout, default
//   kDefaultTimeoutSeconds): `error` is Timeout. A timed-out write may still
//   land later.
// - While offline (GoOffline, or the reachability test answers false at the
//   call), every call fails on the next frame with Offline, without touching
//   the store or the network.
// - An invalid path, query or value fails on the next frame (InvalidPath,
//   InvalidQuery, InvalidData) before any work.
// - A call whose cancel token is cancelled by the time its result reaches
//   the frame loop drops its callback.
// - The signed-in user (SetAuth) is taken when the call is made: a later
//   SetAuth does not change calls already started.
// - The access rules of the store decide what the user may read and write;
//   a refusal is Denied. A query ordered by a child or by value for which
//   the rules declare no index fails with InvalidQuery, whoever asks (the
//   hosted service refuses it so; ordering by key needs no index).
//
// Transactions
// - The update function gets the node's current value (null when the node is
//   empty; it may be stale and then runs again with the fresher value), may
//   change it, and answers Commit or Abort. It runs on a worker thread, maybe
//   several times: it must touch only its argument and what it captured by
//   value.
// - `committed` says whether this call's update was written. After an abort
//   the call still succeeds (`ok`) with `committed` false and the node's value
//   as last seen. Success() is "no failure and the node holds a value
//   afterwards".
//
// Threads: every member is called on the frame loop.

#include "platform/cloud/CloudCancelToken.h"
#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudQuery.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

enum class CloudError {
    None,
    Offline,
    Timeout,
    Denied,
    InvalidPath,
    InvalidQuery,
    InvalidData,
    // The store or server answered with a failure of its own (I/O, a bad answer, too many retries).
    Failed,
    // The client was shut down before the call ended.
    ShutDown,
};

const char* CloudErrorName(CloudError error);

struct CloudResult {
    bool ok = false;
    CloudError error = CloudError::None;
    std::string message;
};

struct CloudSnapshot {
    bool ok = false;
    CloudError error = CloudError::None;
    std::string message;
    // The node's value; null when it holds nothing (or the read failed).
    nlohmann::json value;
    // Queries only: the kept children in the query's order (value holds
    // them too, as an object).
    std::vector<std::pair<std::string, nlohmann::json>> children;

    bool Exists() const { return ok && !value.is_null(); }
    // The value as JSON text ("null" when the node holds nothing).
    std::string RawJson() const;
};

enum class CloudUpdate { Commit, Abort };

struct CloudTransactionResult {
    bool ok = false;
    CloudError error = CloudError::None;
    std::string message;
    bool committed = false;
    // The node after the call: the committed value, or the last value seen when aborted.
    nlohmann::json value;

    bool Success() const { return ok && !value.is_null(); }
};

// Who the calls speak for. The local store trusts `uid` (the device's own
// signed-in id); the REST client sends only `token` (the server's sign-in
// token, passed as the `auth` parameter) and the server derives the id from
// it. Both empty: nobody signed in (public reads only, no writes).
struct CloudAuth {
    std::string uid;
    std::string token;
};

class ICloudDatabase {
public:
    static constexpr float kDefaultTimeoutSeconds = 15;

    using DoneFn = std::function<void(const CloudResult&)>;
    using ReadFn = std::function<void(const CloudSnapshot&)>;
    using UpdateFn = std::function<CloudUpdate(nlohmann::json& data)>;
    using TransactionFn = std::function<void(const CloudTransactionResult&)>;

    virtual ~ICloudDatabase() = default;

    virtual void Get(const CloudPath& path, ReadFn done, CloudCancelToken cancel = {}) = 0;
    virtual void Query(const CloudQuery& query, ReadFn done, CloudCancelToken cancel = {}) = 0;
    // Replaces the node (and its subtree) with the value; null removes it.
    virtual void Set(const CloudPath& path, nlohmann::json value, DoneFn done, CloudCancelToken cancel = {}) = 0;
    // The same with JSON text; text that does not parse is InvalidData.
    virtual void SetJson(const CloudPath& path, std::string_view json, DoneFn done, CloudCancelToken cancel = {}) = 0;
    // Replaces each named child of the node whole (null removes that child);
    // children not named stay. `children` must be an object whose names are
    // keys or paths below the node ("a/b"); one name may not lie below
    // another. All places are written at once or none is (each judged by the
    // rules), so one call can settle several records.
    virtual void Update(const CloudPath& path, nlohmann::json children, DoneFn done, CloudCancelToken cancel = {}) = 0;
    virtual void Remove(const CloudPath& path, DoneFn done, CloudCancelToken cancel = {}) = 0;
    virtual void RunTransaction(const CloudPath& path, UpdateFn update, TransactionFn done,
                                CloudCancelToken cancel = {}) = 0;

    virtual void GoOnline() = 0;
    virtual void GoOffline() = 0;
    virtual bool IsOnline() const = 0;
    // Asked at each call while online; false fails the call as Offline. Null: always reachable.
    virtual void SetReachability(std::function<bool()> reachable) = 0;

    virtual void SetAuth(CloudAuth auth) = 0;
    virtual const CloudAuth& Auth() const = 0;

    // The cloud's clock now, milliseconds since 1970 (UTC): for the REST
    // client the server's time of its latest answer (its "Date" header) plus
    // the steady clock since, for the local store the device's wall clock
    // (nobody else shares that store). None while no answer has told it.
    // Never blocks.
    virtual std::optional<int64_t> ServerNowMillis() const { return std::nullopt; }

    // The bound of each call (clamped to (0, 60] seconds).
    virtual void SetTimeout(float seconds) = 0;
    virtual float Timeout() const = 0;

    // Fails the calls in flight with ShutDown (their callbacks still run on
    // the frame loop) and waits for the worker threads. Later calls fail with
    // ShutDown. The destructor shuts down too.
    virtual void Shutdown() = 0;
};

} // namespace lw
