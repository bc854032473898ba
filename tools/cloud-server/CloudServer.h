#pragma once
// The loopback cloud server: serves one local cloud store over the hosted
// service's REST protocol (see platform/cloud/RestCloudBackend.h) with the
// store's access rules, plus the sign-in endpoint of
// platform/cloud/CloudSignIn.h. Calls carry the sign-in token as `auth`;
// the server maps it to the player id that the rules see. A request with no
// token is nobody (public reads only); an unknown token is refused (401).
//
// Files in `dataDir`: cloud.db (the tree) and accounts.db (sign-ins).
// Requests are logged by method and path only: the query, which carries the
// token, never reaches the log.

#include "CloudAccounts.h"

#include "platform/cloud/LocalCloudStore.h"

#include <memory>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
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
    void HandleNode(const httplib::Request& req, httplib::Response& res);
    void HandleSignIn(const httplib::Request& req, httplib::Response& res);

    CloudServerOptions m_options;
    std::shared_ptr<LocalCloudStore> m_store;
    std::unique_ptr<CloudAccounts> m_accounts;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
};

} // namespace lw
