#pragma once
// The loopback cloud server: serves one local cloud store over the hosted
// service's REST protocol (see platform/cloud/RestCloudBackend.h) with the
// store's access rules, plus the sign-in endpoint of
// platform/cloud/CloudSignIn.h. Calls carry the sign-in token as `auth`;
// the server maps it to the player id that the rules see. A request with no
// token is nobody (public reads only); an unknown token is refused (401).
//
// Files in `dataDir`: cloud.db (the tree) and accounts.db (sign-ins).
// The arena: with arenaJobSeconds set, the settlement job runs on a thread
// of its own at that interval and its record is published; without, the
// record is withdrawn. Entries that players write are checked against the
// content's wave counts (ArenaEntryCheck).
//
// Requests are logged by method and path only: the query, which carries the
// token, never reaches the log.
//
// Hostile clients: bodies are capped (maxBodyBytes) and a write is refused
// for want of a token before its body is read; values nested deeper than the
// tree allows are refused while parsing; at most maxConnections are served
// at once, each dropped after readTimeoutSeconds of silence.

#include "ArenaEntryCheck.h"
#include "ArenaSettlementJob.h"
#include "CloudAccounts.h"
#include "CloudPushId.h"
#include "TournamentEntryCheck.h"

#include "platform/cloud/LocalCloudStore.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
class TaskQueue;
struct Request;
struct Response;
} // namespace httplib

namespace lw {

struct CloudServerOptions {
    std::string dataDir;
    std::string host = "127.0.0.1";
    // 0: any free port (see Port()).
    int port = 8790;
    std::set<std::string> operators;
    // Both set: serve https with this certificate and key (PEM files).
    std::string certFile;
    std::string keyFile;
    bool verbose = false;
    // How long a request may wait for the store.
    float storeTimeoutSeconds = 30;
    // A request body above this is refused (413) before it is read.
    size_t maxBodyBytes = 8 * 1024 * 1024;
    // Connections served at once (one request each); as many more wait to be
    // served, and beyond that new ones wait, unaccepted, in the system's queue.
    size_t maxConnections = 64;
    // How long a client may stay silent while its request is read.
    int readTimeoutSeconds = 3;
    // Seconds between runs of the arena's settlement job (ArenaSettlementJob.h);
    // 0: no job, the clients settle.
    int arenaJobSeconds = 0;
    // Waves by tournament stage number, for the check of arena and
    // tournament entries (ArenaEntryCheck.h, TournamentEntryCheck.h); empty:
    // entries are not checked.
    std::map<int, int> arenaWaveCounts;
};

class CloudServer {
public:
    explicit CloudServer(CloudServerOptions options);
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Opens the files, binds and serves on a thread of its own. False (with
    // `error`) when a file cannot be opened or the address cannot be bound.
    bool Start(std::string& error);
    // Stops serving, waits for requests in progress and closes the files.
    void Stop();
    // Blocks until the server stops.
    void Wait();

    int Port() const { return m_port; }
    std::string Url() const;
    LocalCloudStore* Store() { return m_store.get(); }

private:
    void Routes();
    // Before a request's body is read: refuses bodies too big or of unknown
    // length, and writes without a valid token. True when it answered.
    bool Screen(const httplib::Request& req, httplib::Response& res);
    void HandleNode(const httplib::Request& req, httplib::Response& res);
    void HandleSignIn(const httplib::Request& req, httplib::Response& res);

    // Why a player's write of arena or tournament entries is refused; empty when it may go.
    std::string EntryRefusal(const CloudRequest& request);
    // Runs the settlement job every arenaJobSeconds until the server stops.
    void RunArenaJob();

    CloudServerOptions m_options;
    std::unique_ptr<ArenaSettlementJob> m_arenaJob;
    std::unique_ptr<ArenaEntryCheck> m_entryCheck;
    std::unique_ptr<TournamentEntryCheck> m_tournamentEntryCheck;
    std::thread m_jobThread;
    std::mutex m_jobMutex;
    std::condition_variable m_jobWake;
    bool m_jobStop = false;
    std::shared_ptr<LocalCloudStore> m_store;
    std::unique_ptr<CloudAccounts> m_accounts;
    CloudPushIds m_pushIds;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    // Set before the server stops, so that an accept waiting for a free worker gives up.
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
};

} // namespace lw
