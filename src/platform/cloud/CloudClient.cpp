/*
 * Turns database calls into requests that worker threads run on the backend, and brings the
 * outcomes back to the main thread. A public call checks its arguments, wraps the caller's
 * callback in a deliver function and hands both to Start, which either fails the call at once or
 * enters it in a queue and in the deadline map. A worker, the timer thread and Shutdown can each
 * end a call, and Finish lets only the first of them deliver. m_mutex guards the queues, the
 * deadline map, the thread list and the shutdown flag, and is not held while a call is finished or
 * the backend runs.
 */
#include "platform/cloud/CloudClient.h"

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/cloud/CloudValue.h"

#include <cmath>

namespace lw {
namespace {

using json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// Hands `result` to `done` on the main thread, unless the call was cancelled by then.
template <class Fn, class Result> void PostUnlessCancelled(Fn done, CloudCancelToken cancel, Result result) {
    MainThread::Post([done = std::move(done), cancel, result = std::move(result)] {
        // Checked when the task runs, not when it is posted, so a cancel made in between still
        // silences the callback. An empty callback is allowed.
        if (done && !cancel.Cancelled())
            done(result);
    });
}

} // namespace

CloudClient::CloudClient(std::unique_ptr<ICloudBackend> backend) : m_backend(std::move(backend)) {
    LW_CHECK(m_backend != nullptr);
}

// The threads use this object's members, so they have to be joined before those are destroyed.
CloudClient::~CloudClient() {
    Shutdown();
}

// NaN, infinity, zero and negative values fall back to the default; larger finite values are
// capped, so 90 becomes 60. Calls already started keep the deadline they were given.
void CloudClient::SetTimeout(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0)
        seconds = kDefaultTimeoutSeconds;
    m_timeout = std::min(seconds, kMaxTimeoutSeconds);
}

CloudClient::Deliver CloudClient::ForWrite(DoneFn done, CloudCancelToken cancel) {
    return [done = std::move(done), cancel](CloudReply&& reply) mutable {
        CloudResult result{reply.ok, reply.error, std::move(reply.message)};
        PostUnlessCancelled(std::move(done), cancel, std::move(result));
    };
}

CloudClient::Deliver CloudClient::ForRead(ReadFn done, CloudCancelToken cancel) {
    return [done = std::move(done), cancel](CloudReply&& reply) mutable {
        CloudSnapshot snap;
        snap.ok = reply.ok;
        snap.error = reply.error;
        snap.message = std::move(reply.message);
        // Value and children are passed on only with success, so a failed read carries just its
        // error and message.
        if (reply.ok) {
            snap.value = std::move(reply.value);
            snap.children = std::move(reply.children);
        }
        PostUnlessCancelled(std::move(done), cancel, std::move(snap));
    };
}

CloudClient::Deliver CloudClient::ForTransaction(TransactionFn done, CloudCancelToken cancel) {
    return [done = std::move(done), cancel](CloudReply&& reply) mutable {
        CloudTransactionResult result;
        result.ok = reply.ok;
        result.error = reply.error;
        result.message = std::move(reply.message);
        // A reply that failed never counts as committed, whatever its flag says.
        result.committed = reply.ok && reply.committed;
        if (reply.ok)
            result.value = std::move(reply.value);
        PostUnlessCancelled(std::move(done), cancel, std::move(result));
    };
}

// The atomic exchange picks one winner among the threads that may end the call. Later replies are
// dropped, and only the winner touches deliver, which is why that field needs no lock.
void CloudClient::Finish(Call& call, CloudReply&& reply) {
    if (call.finished.exchange(true))
        return;
    call.deliver(std::move(reply));
    // The caller's callback and captures go with the posted task, not with the call.
    call.deliver = nullptr;
}

void CloudClient::Get(const CloudPath& path, ReadFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Get;
    r.path = path;
    Start(std::move(r), ForRead(std::move(done), std::move(cancel)), path.Error(), CloudError::InvalidPath);
}

void CloudClient::Query(const CloudQuery& query, ReadFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Query;
    r.path = query.path;
    r.query = query;
    std::string why = query.Check();
    // The kind matters only when Check gave a reason; a bad path is then reported ahead of a bad
    // query.
    CloudError kind = query.path.Valid() ? CloudError::InvalidQuery : CloudError::InvalidPath;
    Start(std::move(r), ForRead(std::move(done), std::move(cancel)), why, kind);
}

void CloudClient::Set(const CloudPath& path, json value, DoneFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Set;
    r.path = path;
    std::string why = path.Error();
    CloudError kind = CloudError::InvalidPath;
    // ToStored works on the value in place and puts its reason in `why`. The depth left shrinks
    // with the path's own length, so that path and value together stay within the tree's limit.
    if (why.empty() && (value.is_discarded() || !CloudValue::ToStored(value, why, CloudValue::DepthLeftBelow(path))))
        kind = CloudError::InvalidData;
    if (why.empty() && value.is_discarded())
        why = "not a value";
    r.value = std::move(value);
    Start(std::move(r), ForWrite(std::move(done), std::move(cancel)), why, kind);
}

void CloudClient::SetJson(const CloudPath& path, std::string_view text, DoneFn done, CloudCancelToken cancel) {
    json value = CloudValue::Parse(text, CloudValue::DepthLeftBelow(path));
    // Only a good path gets the parse error. With a bad path the discarded value goes on to Set,
    // which reports the path first. The request needs no op here, because the non-empty reason
    // makes Start fail it before it is queued.
    if (value.is_discarded() && path.Valid()) {
        CloudRequest r;
        r.path = path;
        Start(std::move(r), ForWrite(std::move(done), std::move(cancel)), "JSON text does not parse",
              CloudError::InvalidData);
        return;
    }
    Set(path, std::move(value), std::move(done), std::move(cancel));
}

void CloudClient::Update(const CloudPath& path, json children, DoneFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Update;
    r.path = path;
    std::string why = path.Error();
    CloudError kind = CloudError::InvalidPath;
    if (why.empty()) {
        kind = CloudError::InvalidData;
        if (!children.is_object()) {
            why = "an update needs an object of children";
        } else {
            json stored = json::object();
            std::vector<CloudPath> places;
            for (auto& [key, child] : children.items()) {
                // A name may hold several keys, such as "a/b", so it is resolved to a full place,
                // and its value's depth is counted from there.
                places.push_back(path.Below(key));
                if (!places.back().Valid()) {
                    why = "bad key \"" + key.substr(0, 64) + "\"";
                    break;
                }
                json value = std::move(child);
                if (!CloudValue::ToStored(value, why, CloudValue::DepthLeftBelow(places.back())))
                    break;
                // Stored under the name as given, with its slashes, not as nested objects.
                stored[key] = std::move(value);
            }
            // Pointers are taken only once `places` has stopped growing, since push_back may move
            // its elements. The overlap check is skipped when an earlier error already stands.
            std::vector<const CloudPath*> apart;
            for (const CloudPath& place : places)
                apart.push_back(&place);
            if (const CloudPath* nested = why.empty() ? FirstNested(std::move(apart)) : nullptr)
                why = "an update names \"" + nested->String().substr(0, 64) + "\" and a place above it";
            r.value = std::move(stored);
        }
    }
    Start(std::move(r), ForWrite(std::move(done), std::move(cancel)), why, kind);
}

void CloudClient::Remove(const CloudPath& path, DoneFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Remove;
    r.path = path;
    Start(std::move(r), ForWrite(std::move(done), std::move(cancel)), path.Error(), CloudError::InvalidPath);
}

void CloudClient::RunTransaction(const CloudPath& path, UpdateFn update, TransactionFn done, CloudCancelToken cancel) {
    CloudRequest r;
    r.op = CloudOp::Transaction;
    r.path = path;
    std::string why = path.Error();
    CloudError kind = CloudError::InvalidPath;
    if (why.empty() && !update) {
        why = "no update function";
        kind = CloudError::InvalidData;
    }
    r.update = std::move(update);
    Start(std::move(r), ForTransaction(std::move(done), std::move(cancel)), why, kind);
}

// A non-empty `invalid` is what marks a call as bad; `invalidError` is ignored otherwise. Failures
// found here also go through Finish, so the callback is posted like any other result and does not
// run inside the caller's own call.
void CloudClient::Start(CloudRequest request, Deliver deliver, const std::string& invalid, CloudError invalidError) {
    auto call = std::make_shared<Call>();
    call->deliver = std::move(deliver);
    if (!invalid.empty()) {
        Finish(*call, CloudReply::Failure(invalidError, invalid));
        return;
    }
    // The client looks at this only when a call starts; going offline later does not take calls
    // out of the queues.
    if (!m_online || (m_reachable && !m_reachable())) {
        Finish(*call, CloudReply::Failure(CloudError::Offline, "offline"));
        return;
    }
    // Auth and deadline are fixed now, so time spent waiting in a queue counts against the
    // timeout. A timeout of 2.5 seconds becomes 2500000 microseconds.
    request.auth = m_auth;
    request.deadline = SteadyClock::now() + std::chrono::microseconds(int64_t(double(m_timeout) * 1e6));
    const bool write = request.op != CloudOp::Get && request.op != CloudOp::Query;
    call->request = std::move(request);
    {
        std::lock_guard lock(m_mutex);
        if (!m_shutDown) {
            // Threads are started by the first call that gets this far, so a client that is never
            // used has none.
            if (m_threads.empty())
                StartThreads();
            m_deadlines.emplace(call->request.deadline, call);
            (write ? m_writes : m_reads).push_back(call);
            // Read and write workers wait on the same condition, so waking just one could pick a
            // worker whose queue is still empty. The timer is woken too, as the new deadline may
            // be earlier than the one it sleeps towards.
            m_wakeWorkers.notify_all();
            m_wakeTimer.notify_one();
            return;
        }
    }
    Finish(*call, CloudReply::Failure(CloudError::ShutDown, "client shut down"));
}

void CloudClient::StartThreads() {
    // A single worker serves the write queue, which is what keeps writes and transactions in
    // order; a second one would let them overtake each other.
    m_threads.emplace_back([this] { WorkerLoop(true); });
    for (int i = 0; i < kReadWorkers; ++i)
        m_threads.emplace_back([this] { WorkerLoop(false); });
    m_threads.emplace_back([this] { TimerLoop(); });
}

void CloudClient::WorkerLoop(bool writes) {
    auto& queue = writes ? m_writes : m_reads;
    for (;;) {
        std::shared_ptr<Call> call;
        {
            std::unique_lock lock(m_mutex);
            m_wakeWorkers.wait(lock, [&] { return !queue.empty() || m_shutDown; });
            if (m_shutDown)
                return;
            call = std::move(queue.front());
            queue.pop_front();
        }
        // A call that timed out while queued is skipped, so it never reaches the backend. The
        // deadline is also checked below in case the timer has not got to it yet.
        if (call->finished.load())
            continue;
        if (SteadyClock::now() >= call->request.deadline) {
            Finish(*call, CloudReply::Failure(CloudError::Timeout, "timed out"));
            continue;
        }
        // Runs without the lock, so new calls and the timer carry on meanwhile. If the timer ends
        // the call first, Finish drops this reply.
        CloudReply reply = m_backend->Run(call->request);
        // Makes sure a failure carries an error code even if the backend gave none.
        if (!reply.ok && reply.error == CloudError::None)
            reply.error = CloudError::Failed;
        Finish(*call, std::move(reply));
    }
}

void CloudClient::TimerLoop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_shutDown)
            return;
        // Drop entries whose calls have ended.
        while (!m_deadlines.empty()) {
            auto first = m_deadlines.begin();
            auto call = first->second.lock();
            // The map holds weak pointers, so a finished call can be freed before its deadline;
            // its entry is dropped here when it comes to the front.
            if (call && !call->finished.load())
                break;
            m_deadlines.erase(first);
        }
        if (m_deadlines.empty()) {
            m_wakeTimer.wait(lock);
            continue;
        }
        auto first = m_deadlines.begin();
        // A copy: the entry may go while the lock is released.
        const CloudRequest::Deadline next = first->first;
        if (SteadyClock::now() < next) {
            // May wake early for a new call, for shutdown or for no reason; the loop then starts
            // over and looks at the front entry afresh.
            m_wakeTimer.wait_until(lock, next);
            continue;
        }
        auto call = first->second.lock();
        m_deadlines.erase(first);
        if (call) {
            // Finish runs the deliver function, so the lock is released around it. The map may
            // change meanwhile, and the loop therefore begins again from the top.
            lock.unlock();
            Finish(*call, CloudReply::Failure(CloudError::Timeout, "timed out"));
            lock.lock();
        }
    }
}

void CloudClient::Shutdown() {
    std::vector<std::thread> threads;
    std::vector<std::shared_ptr<Call>> pending;
    {
        std::lock_guard lock(m_mutex);
        // A repeated call, such as the destructor's after an explicit Shutdown, finds the threads
        // already taken and returns.
        if (m_shutDown && m_threads.empty())
            return;
        m_shutDown = true;
        threads.swap(m_threads);
        // The deadline map covers queued calls as well as those now in the backend, so unfinished
        // ones are collected from it alone. The strong pointers keep them alive after the queues
        // are cleared.
        for (auto& [deadline, weak] : m_deadlines)
            if (auto call = weak.lock())
                pending.push_back(std::move(call));
        m_deadlines.clear();
        m_writes.clear();
        m_reads.clear();
    }
    m_wakeWorkers.notify_all();
    m_wakeTimer.notify_all();
    // Done before Abort, so these calls report ShutDown rather than whatever error an interrupted
    // Run returns. The join comes last, when workers have been told to stop.
    for (auto& call : pending)
        Finish(*call, CloudReply::Failure(CloudError::ShutDown, "client shut down"));
    m_backend->Abort();
    for (auto& thread : threads)
        thread.join();
}

} // namespace lw
