/*
 * Serves one local cloud store over HTTP or HTTPS, with sign-in and a periodic arena job beside
 * it. Start opens the store and the accounts, binds the port, then gives listening to one thread
 * and the job to another. BoundedPool runs each connection on a worker. A write first passes
 * Screen, then HandleNode turns it into one CloudRequest, has EntryRefusal judge it and hands it
 * to the store; reads skip the first and third steps. Stop ends both threads before it releases
 * the objects they share.
 */
#include "CloudServer.h"

#include "online/arena/ArenaRecords.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/HttpDate.h"
#include "platform/JsonReader.h"
#include "platform/cloud/CloudRules.h"
#include "platform/cloud/CloudSignIn.h"
#include "platform/cloud/CloudValue.h"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;

// The client asks for a tag by sending this header with exactly "true"; any other value counts as
// not asking.
constexpr const char* kEtagRequestHeader = "X-Firebase-ETag";

// "no-cache" lets a cache keep the answer but makes it ask again before reuse, so a node that has
// changed since is not served from an old copy.
void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-cache");
    res.set_content(CloudValue::Dump(body), "application/json; charset=utf-8");
}

void AnswerError(httplib::Response& res, int status, const std::string& message) {
    Answer(res, status, json{{"error", message}});
}

// Requests at fault give 4xx, conditions that may pass give 503. Anything not named here falls to
// 500, so a new CloudError that is the caller's fault needs its own case.
int StatusOf(CloudError error) {
    switch (error) {
    case CloudError::Denied:
        return 401;
    case CloudError::InvalidPath:
    case CloudError::InvalidQuery:
    case CloudError::InvalidData:
        return 400;
    case CloudError::Timeout:
    case CloudError::Offline:
    case CloudError::ShutDown:
        return 503;
    default:
        return 500;
    }
}

// The reason given for a refusal the library makes itself.
const char* ReasonOf(int status) {
    switch (status) {
    case 400:
        return "Bad request";
    case 404:
        return "Not found";
    case 405:
        return "Method not allowed";
    case 411:
        return "A body needs a Content-Length";
    case 413:
        return "The body is too large";
    case 414:
        return "The address is too long";
    case 431:
        return "The request head is too large";
    default:
        return "Request refused";
    }
}

// For a denial the reply's own message is replaced by fixed text; every other failure passes the
// store's message on.
void AnswerFailure(httplib::Response& res, const CloudReply& reply) {
    AnswerError(res, StatusOf(reply.error), reply.error == CloudError::Denied ? "Permission denied" : reply.message);
}

// "a/b/c.json" (decoded) to a path; the root is "/.json".
CloudPath PathOf(const std::string& matched) {
    // The route's capture leaves out the leading slash and the ".json": "/a/b.json" arrives as
    // "a/b", "/.json" as empty text. Validity is not judged here, so the caller must test Valid().
    if (matched.empty())
        return CloudPath();
    return CloudPath::Literal(matched);
}

// Fills in what the parameters name and leaves the other fields as they were; the caller sets
// query.path. Parameter values are JSON text, so a child order is sent with its quotes, as
// orderBy="score", and a bare word is refused.
bool ParseQuery(const httplib::Request& req, CloudQuery& query, std::string& error) {
    json order = CloudValue::Parse(req.get_param_value("orderBy"));
    if (!order.is_string()) {
        error = "orderBy must be a JSON string";
        return false;
    }
    const std::string& by = order.get_ref<const std::string&>();
    if (by == "$key")
        query.orderBy = CloudOrderBy::Key;
    else if (by == "$value")
        query.orderBy = CloudOrderBy::Value;
    else {
        query.orderBy = CloudOrderBy::Child;
        query.child = CloudPath::Literal(by);
    }
    for (auto [name, slot] : {std::pair{"limitToFirst", &query.limitToFirst}, {"limitToLast", &query.limitToLast}}) {
        if (!req.has_param(name))
            continue;
        json n = CloudValue::Parse(req.get_param_value(name));
        // The type test comes first because get() throws on a string. The range test comes before
        // the cast because -1 would turn into 4294967295 as a uint32_t.
        if (!n.is_number_integer() || n.get<int64_t>() < 0 || n.get<int64_t>() > 1000000) {
            error = std::string(name) + " must be a whole number";
            return false;
        }
        *slot = uint32_t(n.get<int64_t>());
    }
    for (auto [name, slot] :
         {std::pair{"startAt", &query.startAt}, {"endAt", &query.endAt}, {"equalTo", &query.equalTo}}) {
        if (!req.has_param(name))
            continue;
        json v = CloudValue::Parse(req.get_param_value(name));
        // Only text that fails to parse is refused here. A bound of null is valid JSON and is
        // passed on as a value, which differs from leaving the parameter out.
        if (v.is_discarded()) {
            error = std::string(name) + " must be JSON";
            return false;
        }
        *slot = std::move(v);
    }
    // Runs last, since it judges the query as a whole once every given field is in place; empty
    // text means it may go.
    error = query.Check();
    return error.empty();
}

// The server's clock: milliseconds since 1970.
int64_t NowMs() {
    // Wall-clock time, which can step back. It dates answers, push ids and server values, while
    // deadlines use steady_clock so that a clock change cannot stretch or cut them.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Must name every writing method that Routes registers: one left out would skip the length and
// token checks in Screen.
bool IsWrite(const std::string& method) {
    return method == "PUT" || method == "PATCH" || method == "DELETE" || method == "POST";
}

// The library's own pool takes every accepted connection into an unbounded
// queue and serves it with a few threads, so a handful of slow clients holds
// up everybody. This one serves `workers` connections at once and keeps as
// many waiting; beyond that the accepting thread waits, and new connections
// stay in the system's listen queue until a worker is free.
class BoundedPool final : public httplib::TaskQueue {
public:
    // The workers start in the body, when all members, even those declared after m_threads, are
    // already initialised, so a thread that runs at once finds a working mutex and queue.
    BoundedPool(size_t workers, std::shared_ptr<std::atomic<bool>> stopping)
        : m_limit(workers), m_stopping(std::move(stopping)) {
        for (size_t i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~BoundedPool() override { shutdown(); }

    // With 64 workers, 64 connections can be in service and 64 more queued; the next call then
    // blocks the accepting thread until a worker takes a job.
    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(m_mutex);
        // Woken often enough to notice a stop, which the library only sends after this returns.
        while (m_jobs.size() >= m_limit && !m_shutDown && !m_stopping->load())
            m_room.wait_for(lock, std::chrono::milliseconds(50));
        // A job is queued even when a stop ended the wait, because its connection is already
        // accepted and the workers empty the queue before they leave.
        m_jobs.push_back(std::move(fn));
        m_work.notify_one();
    }

    void shutdown() override {
        {
            // The flag changes under the lock so that a worker between testing it and falling
            // asleep cannot miss the wake-up below. A second call, as from the destructor, finds
            // no thread left to join.
            std::lock_guard lock(m_mutex);
            m_shutDown = true;
        }
        m_work.notify_all();
        m_room.notify_all();
        for (auto& t : m_threads)
            if (t.joinable())
                t.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> fn;
            {
                std::unique_lock lock(m_mutex);
                m_work.wait(lock, [this] { return !m_jobs.empty() || m_shutDown; });
                // The wait ends with a job or with a shutdown, so an empty queue here means
                // shutdown. Jobs still queued at that point are served first.
                if (m_jobs.empty())
                    return;
                fn = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // From here on the lock is released: the job may last as long as its client, and the
            // other workers must be able to fetch theirs meanwhile.
            m_room.notify_one();
            fn();
        }
    }

    const size_t m_limit;
    // Shared with the CloudServer, which sets it in Stop before the library gets to call
    // shutdown().
    std::shared_ptr<std::atomic<bool>> m_stopping;
    std::mutex m_mutex;
    // Workers sleep on this one and the accepting thread on m_room, so a notify_one never goes to
    // the wrong kind of waiter.
    std::condition_variable m_work;
    std::condition_variable m_room;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_shutDown = false;
};

} // namespace

CloudServer::CloudServer(CloudServerOptions options) : m_options(std::move(options)) {}

CloudServer::~CloudServer() {
    // Needed even if the owner forgot to stop: destroying a std::thread that is still joinable
    // ends the process.
    Stop();
}

std::string CloudServer::Url() const {
    bool tls = !m_options.certFile.empty() && !m_options.keyFile.empty();
    std::string host = m_options.host == "0.0.0.0" ? "127.0.0.1" : m_options.host;
    return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(m_port);
}

bool CloudServer::Start(std::string& error) {
    if (m_server) {
        error = "already started";
        return false;
    }
    if (!CloudRules::Deployed().Valid()) {
        error = "the built-in access rules are refused: " + CloudRules::Deployed().Error();
        return false;
    }
    m_store = LocalCloudStore::Open(m_options.dataDir + "/cloud.db");
    if (!m_store) {
        error = "cannot open the store in " + m_options.dataDir;
        return false;
    }
    // A copy, so that m_options keeps the configured set. The job's own uid is added whatever the
    // options list.
    std::set<std::string> operators = m_options.operators;
    operators.insert(ArenaSettlementJob::kUid);
    m_store->SetOperators(std::move(operators));
    m_entryCheck = std::make_unique<ArenaEntryCheck>(m_options.arenaWaveCounts);
    m_tournamentEntryCheck = std::make_unique<TournamentEntryCheck>(m_options.arenaWaveCounts);
    // The job gets the store by reference with no share in its ownership, so Stop drops the job
    // before the store.
    m_arenaJob = std::make_unique<ArenaSettlementJob>(*m_store, NowMs, m_options.verbose);
    // The record is touched on every start: with an interval of 0, one left in the same data
    // directory by an earlier run with a job has to be taken back.
    if (!(m_options.arenaJobSeconds > 0 ? m_arenaJob->Publish(m_options.arenaJobSeconds) : m_arenaJob->Withdraw())) {
        error = "cannot write the arena's job record";
        m_arenaJob.reset();
        m_store.reset();
        return false;
    }
    m_accounts = CloudAccounts::Open(m_options.dataDir + "/accounts.db", error);
    if (!m_accounts) {
        m_store.reset();
        error = "cannot open the accounts: " + error;
        return false;
    }
    if (!m_options.certFile.empty() && !m_options.keyFile.empty())
        m_server = std::make_unique<httplib::SSLServer>(m_options.certFile.c_str(), m_options.keyFile.c_str());
    else
        m_server = std::make_unique<httplib::Server>();
    if (!m_server->is_valid()) {
        error = "cannot start the server (certificate or key unreadable?)";
        Stop();
        return false;
    }
    // Stop leaves this flag true. Without the reset, a server started again would have a pool that
    // never waits for room, and its queue would grow without bound.
    m_stopping->store(false);
    Routes();
    // The library's default also sets SO_REUSEPORT, with which a second server
    // on the same port listens beside the first and half the sign-ins reach
    // another accounts file. SO_REUSEADDR alone only allows a quick restart.
    m_server->set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Cleared so that a value left by an earlier call is not reported as the reason the bind
    // failed.
    errno = 0;
    if (m_options.port == 0) {
        m_port = m_server->bind_to_any_port(m_options.host);
    } else if (m_server->bind_to_port(m_options.host, m_options.port)) {
        m_port = m_options.port;
    } else {
        m_port = -1;
    }
    if (m_port <= 0) {
        const int why = errno;
        error = "cannot listen on " + m_options.host + ":" + std::to_string(m_options.port);
        if (why == EADDRINUSE)
            error += ": the port is already in use";
        else if (why != 0)
            error += std::string(": ") + std::strerror(why);
        Stop();
        return false;
    }
    // The socket is already bound, so address errors have been reported by Start itself and this
    // thread only has to accept.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    if (m_options.arenaJobSeconds > 0) {
        // Stop leaves this true, and the new thread would quit at its first wait. No lock is
        // needed, as that thread does not exist yet.
        m_jobStop = false;
        m_jobThread = std::thread([this] { RunArenaJob(); });
    }
    // Until the loop runs, a stop() would be missed and the thread would listen for good.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

std::string CloudServer::EntryRefusal(const CloudRequest& request) {
    // Operators skip the entry checks.
    if (!m_entryCheck || !m_tournamentEntryCheck || m_store->IsOperator(request.auth.uid))
        return {};
    // Whole numbers the store holds at `path`; none when absent or unusable.
    auto storedWhole = [this](const CloudPath& path) -> std::optional<int> {
        // A fresh request with its own five-second deadline and no uid: it sees what a caller
        // without a token may read, not what the writing player may.
        CloudRequest read;
        read.path = path;
        read.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(5);
        CloudReply reply = m_store->Run(read);
        int64_t number = 0;
        // The bounds make the cast to int below lossless. A failed read and a value out of range
        // both end as "none", and the checkers decide what that means.
        if (!reply.ok || !json_value::Whole(reply.value, number, 0, INT32_MAX))
            return std::nullopt;
        return int(number);
    };
    // Lookups are handed over as functions, so the store is read only when a checker asks. They
    // capture locals by reference and must not outlive this call.
    ArenaEntryCheck::RoomMapFn roomMap = [&](int rank, int room) {
        return storedWhole(ArenaPaths::RoomInfo(rank, room).Child("map"));
    };
    TournamentEntryCheck::PeriodStageFn periodStage = [&](TournamentType type) {
        return storedWhole(TournamentPaths::Setup(type).Child("stage"));
    };
    auto refusal = [&](const CloudPath& path, const nlohmann::json& value) {
        std::string why = m_entryCheck->Refusal(path, value, roomMap);
        return why.empty() ? m_tournamentEntryCheck->Refusal(path, value, periodStage) : why;
    };
    // Each child of an update is judged at its own path: {"b": 1, "d": 2} sent to "a" is checked
    // as a/b and a/d. The first refusal rejects the whole update, before anything is written.
    if (request.op == CloudOp::Update && request.value.is_object()) {
        for (auto it = request.value.begin(); it != request.value.end(); ++it)
            if (std::string why = refusal(request.path.Below(it.key()), it.value()); !why.empty())
                return why;
        return {};
    }
    // A DELETE arrives here as a Set of null, so the checkers must cope with a null value.
    return refusal(request.path, request.value);
}

void CloudServer::RunArenaJob() {
    std::unique_lock lock(m_jobMutex);
    // Waits first, so the first run comes one interval after the start. The interval is counted
    // from the end of a run, so runs never overlap however long one takes, and a stop cuts the
    // wait short.
    while (!m_jobWake.wait_for(lock, std::chrono::seconds(m_options.arenaJobSeconds), [this] { return m_jobStop; })) {
        // Released during the run so that Stop can set its flag at once; it then waits for the run
        // to finish in join().
        lock.unlock();
        m_arenaJob->RunOnce();
        m_arenaJob->RotateTournaments();
        lock.lock();
    }
}

// Also cleans up after a Start that failed halfway, and may be called twice: every step tests for,
// or tolerates, what was never made.
void CloudServer::Stop() {
    {
        std::lock_guard lock(m_jobMutex);
        m_jobStop = true;
    }
    m_jobWake.notify_all();
    if (m_jobThread.joinable())
        m_jobThread.join();
    // Must come before stop(): the accepting thread may be held in BoundedPool::enqueue by a full
    // pool, and there only this flag, looked at every 50 ms, lets it go.
    m_stopping->store(true);
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    // The listening thread has ended by now, and the library shuts its pool down before that, so
    // no handler can still be using the objects released here.
    m_server.reset();
    m_accounts.reset();
    m_arenaJob.reset();
    m_entryCheck.reset();
    m_store.reset();
}

// Returns at once when nothing is being served. It only waits: the files stay open until Stop.
void CloudServer::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}

// Needs m_server to exist and must finish before the listening thread starts, as the library reads
// these settings while it serves. The handlers hold `this`, so the server object may not go away
// while they run.
void CloudServer::Routes() {
    auto node = [this](const httplib::Request& req, httplib::Response& res) { HandleNode(req, res); };
    const char* pattern = R"(/(.*)\.json)";
    m_server->Get(pattern, node);
    m_server->Put(pattern, node);
    m_server->Patch(pattern, node);
    m_server->Delete(pattern, node);
    m_server->Post(pattern, node);
    m_server->Post("/signin", [this](const httplib::Request& req, httplib::Response& res) { HandleSignIn(req, res); });
    m_server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_options.verbose)
            std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
    m_server->set_payload_max_length(m_options.maxBodyBytes);
    m_server->set_read_timeout(m_options.readTimeoutSeconds, 0);
    // The same limit applies to sending: a client that stops taking its answer would otherwise
    // keep a worker busy.
    m_server->set_write_timeout(m_options.readTimeoutSeconds, 0);
    // One request per connection: after a refusal the unread rest of a body
    // is never taken for the next request head, and no idle connection holds a worker.
    m_server->set_keep_alive_max_count(1);
    // The library calls this when it begins to listen and deletes the pool itself. At least one
    // worker is forced, because with none enqueue would wait for room that never comes.
    m_server->new_task_queue = [workers = std::max<size_t>(m_options.maxConnections, 1), stopping = m_stopping] {
        return new BoundedPool(workers, stopping);
    };
    m_server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        return Screen(req, res) ? httplib::Server::HandlerResponse::Handled
                                : httplib::Server::HandlerResponse::Unhandled;
    });
    // The library's own refusals (no route, a body over the cap, ...) carry
    // no body; a client of the protocol reads the reason from "error".
    m_server->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            // An answer that already has a body, such as Screen's 413 with the byte limit, keeps
            // its more exact message.
            if (!res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            AnswerError(res, res.status, ReasonOf(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    // Every answer carries the server's time: the clients take the arena's
    // clock from it.
    m_server->set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date"))
            res.set_header("Date", FormatHttpDate(NowMs() / 1000));
    });
    // The exception's own text is dropped, so the client learns no internals.
    m_server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        AnswerError(res, 500, "internal error");
    });
}

bool CloudServer::Screen(const httplib::Request& req, httplib::Response& res) {
    // Reads go on without a token check here, since a caller with no token may still read what is
    // public; HandleNode refuses an unknown token.
    if (!IsWrite(req.method))
        return false;
    // The body is still unread; the connection closes after the answer (one request each).
    auto refuse = [&](int status, const std::string& message) {
        AnswerError(res, status, message);
        return true;
    };
    // A body of unknown length would be read whole before any limit applies.
    if (!req.has_header("Content-Length") && req.has_header("Transfer-Encoding"))
        return refuse(411, "a body needs a Content-Length");
    const std::string length = req.get_header_value("Content-Length");
    if (!length.empty()) {
        char* end = nullptr;
        errno = 0;
        unsigned long long bytes = std::strtoull(length.c_str(), &end, 10);
        // Text after the digits ("12x") leaves *end set and a number too large sets errno. The
        // minus needs its own test, because strtoull accepts "-1" and wraps it to a huge value.
        if (!end || *end || errno || length[0] == '-')
            return refuse(400, "bad Content-Length");
        // The limit itself is allowed: with the default cap 8388608 bytes pass and 8388609 are
        // refused.
        if (bytes > m_options.maxBodyBytes)
            return refuse(413, "the body is larger than " + std::to_string(m_options.maxBodyBytes) + " bytes");
    }
    // A client signing in has no token yet, but the length checks above still hold for it.
    if (req.path == "/signin")
        return false;
    // Nobody signed in writes nothing: refused before the body is read or parsed.
    if (!req.has_param("auth"))
        return refuse(401, "Permission denied");
    // Only tests that the token is known; HandleNode looks it up again to get the uid.
    if (!m_accounts->IdOfToken(req.get_param_value("auth")))
        return refuse(401, "Unauthorized request.");
    return false;
}

void CloudServer::HandleSignIn(const httplib::Request& req, httplib::Response& res) {
    json body = CloudValue::Parse(req.body);
    if (!body.is_object() || !body.contains("key") || !body["key"].is_string()) {
        AnswerError(res, 400, "expected {\"key\": ..., \"name\": ...}");
        return;
    }
    // The name is optional, and one that is not a string counts as missing instead of failing the
    // sign-in.
    std::string name = body.contains("name") && body["name"].is_string() ? body["name"].get<std::string>() : "";
    const std::string& key = body["key"].get_ref<const std::string&>();
    // SignIn returns none both for a bad key and for a failing file. Testing the key here first
    // lets the client tell its own mistake (400) from the server's (500).
    if (!CloudSignIn::IsValidDeviceKey(key)) {
        AnswerError(res, 400, "bad device key");
        return;
    }
    auto account = m_accounts->SignIn(key, name);
    if (!account) {
        // The key was fine: the accounts file could not record the sign-in (a full disk, say).
        AnswerError(res, 500, "the sign-in could not be recorded");
        return;
    }
    Answer(res, 200, json{{"id", account->id}, {"token", account->token}, {"name", account->name}});
}

void CloudServer::HandleNode(const httplib::Request& req, httplib::Response& res) {
    CloudRequest request;
    request.path = PathOf(req.matches.size() > 1 ? std::string(req.matches[1]) : std::string());
    // Taken on entry, so the time spent parsing the body counts too. Fractions of a second survive
    // the conversion: 0.5 becomes 500 ms.
    request.deadline = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(int64_t(double(m_options.storeTimeoutSeconds) * 1000));
    if (!request.path.Valid()) {
        AnswerError(res, 400, "Invalid path: " + request.path.Error());
        return;
    }
    // Without a token the uid stays unset and the rules see nobody. A token that is given but
    // unknown is an error, not a silent fall back to nobody.
    if (req.has_param("auth")) {
        auto id = m_accounts->IdOfToken(req.get_param_value("auth"));
        if (!id) {
            AnswerError(res, 401, "Unauthorized request.");
            return;
        }
        request.auth.uid = *id;
    }
    const bool wantsEtag = req.get_header_value(kEtagRequestHeader) == "true";
    const std::string ifMatch = req.get_header_value("if-match");

    if (req.method == "GET") {
        if (req.has_param("orderBy")) {
            request.op = CloudOp::Query;
            request.query.path = request.path;
            std::string error;
            if (!ParseQuery(req, request.query, error)) {
                AnswerError(res, 400, error);
                return;
            }
        } else if (req.has_param("limitToFirst") || req.has_param("limitToLast") || req.has_param("startAt") ||
                   req.has_param("endAt") || req.has_param("equalTo")) {
            AnswerError(res, 400, "orderBy must be defined when other query parameters are defined");
            return;
        }
        const bool shallow = req.get_param_value("shallow") == "true";
        if (shallow && request.op == CloudOp::Query) {
            AnswerError(res, 400, "shallow cannot be used with any of the other query parameters");
            return;
        }
        if (wantsEtag && request.op == CloudOp::Query) {
            // A tag names a whole node; an empty or made-up one would be taken as a real one.
            AnswerError(res, 400, "ETag is not supported on a query");
            return;
        }
        std::string etag;
        // Tag and value come from one store call; with two, a write in between could pair a tag
        // with the wrong value. Even for a shallow read the tag stands for the whole node.
        CloudReply reply = wantsEtag ? m_store->GetTagged(request, etag) : m_store->Run(request);
        if (!reply.ok) {
            AnswerFailure(res, reply);
            return;
        }
        if (wantsEtag)
            res.set_header("ETag", etag);
        // {"a": {"x": 1}, "b": 2} becomes {"a": true, "b": true}; a plain value such as 5 is
        // answered as it is.
        if (shallow && reply.value.is_object()) {
            // The keys only: each child, whatever it holds, stands as true.
            json keys = json::object();
            for (auto it = reply.value.begin(); it != reply.value.end(); ++it)
                keys[it.key()] = true;
            reply.value = std::move(keys);
        }
        Answer(res, 200, reply.value);
        return;
    }

    if (req.method == "PATCH" && !ifMatch.empty()) {
        // Conditional writes are whole-node writes (PUT, DELETE); applying an
        // update without its condition would report a check that never ran.
        AnswerError(res, 400, "if-match is not supported on an update (PATCH)");
        return;
    }
    json body;
    if (req.method == "PUT" || req.method == "PATCH" || req.method == "POST") {
        // A push stores its value one key below the path.
        const size_t maxDepth =
            CloudValue::DepthLeftBelow(req.method == "POST" ? request.path.Child("-") : request.path);
        // The deeper the path, the less nesting the body may have. For a push "-" takes the place
        // of the id, which is not made yet, since only its level counts.
        body = CloudValue::Parse(req.body, maxDepth);
        // Parse discards broken JSON and text nested too deep alike, so the depth is measured
        // again to give the right reason.
        if (body.is_discarded() && CloudValue::TextDepth(req.body, maxDepth) > maxDepth) {
            AnswerError(res, 400,
                        "Invalid data; nested deeper than " + std::to_string(CloudPath::kMaxDepth) +
                            " keys with the path");
            return;
        }
        // The server's time goes in before anything judges the value, and the answer shows it.
        CloudValue::ResolveServerValues(body, NowMs());
        std::string error;
        if (req.method == "PATCH" && body.is_object()) {
            // Each named child is stored on its own, so that a null child still removes it.
            for (auto it = body.begin(); it != body.end() && error.empty(); ++it)
                if (!request.path.Below(it.key()).Valid())
                    error = "bad key";
                else
                    CloudValue::ToStored(*it, error);
        } else if (req.method == "PATCH" || body.is_discarded() || !CloudValue::ToStored(body, error)) {
            // Nothing has set a reason when the text did not parse or a PATCH body is no object,
            // such as 5 or [1, 2]; a reason from ToStored is kept.
            error = error.empty() ? "expected JSON (an object for an update)" : error;
        }
        if (!error.empty()) {
            AnswerError(res, 400, "Invalid data; " + error);
            return;
        }
    }
    // A push writes a new child under a fresh id; the rules judge that write.
    std::string pushId;
    if (req.method == "POST") {
        // Made only after the body has passed, so a refused body uses up no id. The longer path is
        // tested again, because one more level can exceed the depth limit.
        pushId = m_pushIds.Next(NowMs());
        request.path = request.path.Child(pushId);
        if (!request.path.Valid()) {
            AnswerError(res, 400, "Invalid path: " + request.path.Error());
            return;
        }
    }
    if (req.method == "PATCH") {
        request.op = CloudOp::Update;
        request.value = body;
    } else {
        request.op = CloudOp::Set;
        request.value = req.method == "DELETE" ? json() : body;
    }

    // Comes after the push id and the server's values are in, so the check sees the very path and
    // value the store will get.
    if (std::string why = EntryRefusal(request); !why.empty()) {
        AnswerError(res, 400, "Invalid data; " + why);
        return;
    }

    CloudReply reply;
    std::string etag;
    if (!ifMatch.empty() && request.op == CloudOp::Set) {
        bool mismatch = false;
        reply = m_store->SetIfMatch(request, ifMatch, mismatch, etag);
        // A mismatch comes back as an ok reply with the flag set and nothing written; the 412
        // carries the tag and value returned, from which the client can try again. A store that
        // failed goes on to the common failure answer below.
        if (reply.ok && mismatch) {
            res.set_header("ETag", etag);
            Answer(res, 412, reply.value);
            return;
        }
    } else {
        reply = m_store->Run(request);
    }
    if (!reply.ok) {
        AnswerFailure(res, reply);
        return;
    }
    if (!etag.empty())
        res.set_header("ETag", etag);
    // Tested only after the failures, so "silent" hides the echo but never an error. A silent push
    // does not tell the client its new id.
    if (req.get_param_value("print") == "silent") {
        res.status = 204;
        return;
    }
    // A push answers with the id alone, which the client cannot know otherwise; other writes echo
    // the value with the server's values filled in.
    if (!pushId.empty())
        Answer(res, 200, json{{"name", pushId}});
    else
        Answer(res, 200, request.op == CloudOp::Set ? CloudValue::ToRead(request.value) : CloudValue::ToRead(body));
}

} // namespace lw
