#pragma once
// The REST protocol of the hosted service (and of tools/cloud-server) as a
// client's backend, over libcurl.
//
// - A node is "<url>/<keys, percent-encoded>.json"; GET reads, PUT sets,
//   PATCH updates named children, DELETE removes. The token goes as the
//   `auth` parameter (never logged); every request asks for no cache.
// - Queries: orderBy="<child>" (or "$key", "$value"), limitToFirst,
//   limitToLast, startAt, endAt, equalTo as JSON; the unordered answer is
//   put back in the query's order here.
// - Transactions: a GET asking for the node's ETag, the update function, a
//   PUT with if-match; on 412 the answer's value and ETag start the next
//   attempt, at most kMaxAttempts in all. Each retry first waits a few
//   random milliseconds (more after each loss, at most 32), so that clients
//   racing for one node do not keep colliding in step. Calls run on a
//   worker, never on the frame loop.
// - Failures: an "error" member of the answer becomes the message; 401 and
//   403 are Denied; 400 to a query is InvalidQuery (the client checks the
//   query's form itself, so that is the service refusing it for want of an
//   index); a transfer that outlives the call's deadline is Timeout.
// - Time: the "Date" header of every answer sets the server's clock offset
//   from the steady clock (ServerNowMillis); an answer without a usable one
//   keeps the offset it had.
// - Plain http is refused except to loopback addresses (or with
//   allowInsecure); https always checks the certificate.

#include "platform/CurlHttpClient.h"
#include "platform/cloud/ICloudBackend.h"

#include <atomic>
#include <string>

namespace lw {

class RestCloudBackend final : public ICloudBackend {
public:
    static constexpr int kMaxAttempts = 25;

    // Why `url` cannot be used, or empty when it can.
    static std::string CheckUrl(const std::string& url, bool allowInsecure);

    // `url` must pass CheckUrl.
    explicit RestCloudBackend(std::string url);

    CloudReply Run(const CloudRequest& request) override;
    void Abort() override { m_http.Shutdown(); }
    std::optional<int64_t> ServerNowMillis() const override;

    // The request URL of a node with its parameters (exposed for tests).
    std::string NodeUrl(const CloudPath& path, const CloudAuth& auth, const std::string& parameters = {}) const;
    static std::string QueryParameters(const CloudQuery& query);
    static std::string PercentEncode(std::string_view text);

private:
    HttpResponse Send(const std::string& method, const std::string& url, const std::string& body,
                      const CloudRequest& request, std::vector<std::pair<std::string, std::string>> headers = {});
    CloudReply Transact(const CloudRequest& request);

    // Records the server's time of an answer's "Date" header.
    void KeepServerTime(const HttpResponse& response);

    std::string m_url;
    CurlHttpClient m_http;
    // The server's clock minus the steady clock, in milliseconds, once an
    // answer carried a usable "Date" header.
    std::atomic<int64_t> m_serverOffsetMillis{0};
    std::atomic<bool> m_serverTimeKnown{false};
};

} // namespace lw
