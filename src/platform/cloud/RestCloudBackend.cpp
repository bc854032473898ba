/*
 * Turns each cloud request into blocking HTTP exchanges and their answers back into a CloudReply.
 * Run chooses the HTTP method and body, NodeUrl and QueryParameters build the address, and Send
 * spends what is left of the request's deadline on one exchange. Transactions go to Transact,
 * which may repeat the write with a fresh ETag. Values read from an answer pass through ReadValue,
 * and failed exchanges through FromFailedResponse. The state that outlives a call, apart from the
 * HTTP client's own, is the server's clock offset, which Send refreshes from answers and
 * ServerNowMillis reads through atomics.
 */
#include "platform/cloud/RestCloudBackend.h"

#include "platform/HttpDate.h"
#include "platform/cloud/CloudValue.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace lw {
namespace {

using json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// The request header by which the service is asked for a node's ETag.
constexpr const char* kEtagRequestHeader = "X-Firebase-ETag";

// "localhost", "[::1]" or a dotted address 127.x.y.z (not a name that merely starts with "127.").
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

// A body that is not a JSON object with a string "error" falls back to the number, such as "status
// 503", so the message is never left to an unparsed body.
std::string ErrorText(const HttpResponse& response) {
    json body = CloudValue::Parse(response.body);
    if (body.is_object()) {
        auto it = body.find("error");
        if (it != body.end() && it->is_string())
            return it->get<std::string>();
    }
    return "status " + std::to_string(response.status);
}

// Here `ok` only says that an answer arrived. Without one the cause is the transfer and the status
// means nothing; with one the status decides the kind of error.
CloudReply FromFailedResponse(const HttpResponse& response, const CloudRequest& request) {
    if (!response.ok) {
        // The clock is asked as well as the text, so a transfer that fails after the deadline is a
        // Timeout whatever its error says. The search leaves out the first letter to match both
        // "Timed out" and "timed out".
        bool late = SteadyClock::now() >= request.deadline;
        bool timedOut = late || response.error.find("imed out") != std::string::npos;
        return CloudReply::Failure(timedOut ? CloudError::Timeout : CloudError::Failed,
                                   timedOut ? "timed out" : "unreachable: " + response.error);
    }
    CloudError kind = CloudError::Failed;
    if (response.status == 401 || response.status == 403)
        kind = CloudError::Denied;
    else if (response.status == 400 && request.op == CloudOp::Query)
        kind = CloudError::InvalidQuery;
    return CloudReply::Failure(kind, ErrorText(response));
}

// The answer's value at `path` in read form, or a discarded value when it is
// not JSON or nested deeper than the tree allows.
json ReadValue(const std::string& body, const CloudPath& path) {
    // The limit depends on where the node sits, because depth is counted over the whole tree: the
    // deeper the path, the less its value may nest.
    const size_t maxDepth = CloudValue::DepthLeftBelow(path);
    json value = CloudValue::Parse(body, maxDepth);
    std::string error;
    if (value.is_discarded() || !CloudValue::ToStored(value, error, maxDepth))
        return json(json::value_t::discarded);
    return CloudValue::ToRead(value);
}

} // namespace

// The scheme is checked first, then the host, then the rest, and the first failure gives the
// message. The views point into `url`, so nothing is copied.
std::string RestCloudBackend::CheckUrl(const std::string& url, bool allowInsecure) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return "not an http(s) url";
    std::string_view kind(url.data(), scheme);
    if (kind != "http" && kind != "https")
        return "not an http(s) url";
    std::string_view rest(url.data() + scheme + 3, url.size() - scheme - 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return "bad host in url";
    // NodeUrl appends the node's path and its own '?', which would land inside a query or fragment
    // already present.
    if (rest.find_first_of("?#") != std::string_view::npos)
        return "the url must not carry a query";
    std::string_view host = authority;
    if (host.starts_with("[")) {
        // The brackets stay for the comparison, so "[::1]:9000" becomes "[::1]". Without a closing
        // bracket, npos + 1 wraps to 0 and the host is empty, which is not loopback.
        host = host.substr(0, host.find(']') + 1);
    } else if (size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    if (kind == "http" && !allowInsecure && !IsLoopbackHost(host))
        return "plain http only to this machine (use https)";
    return {};
}

RestCloudBackend::RestCloudBackend(std::string url) : m_url(std::move(url)) {
    while (!m_url.empty() && m_url.back() == '/')
        m_url.pop_back();
}

std::string RestCloudBackend::PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Going through unsigned char keeps bytes above 127 from becoming negative table indexes:
        // byte 0xE9 gives "%E9". The dot is escaped too, so "a.b" becomes "a%2Eb".
        auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '_' ||
            c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// Keys are encoded one at a time, so a slash inside a key cannot split it, and keys "a" and "b c"
// give "/a/b%20c.json". The root has no keys and gives "/.json".
std::string RestCloudBackend::NodeUrl(const CloudPath& path, const CloudAuth& auth,
                                      const std::string& parameters) const {
    std::string url = m_url + "/";
    for (size_t i = 0; i < path.Keys().size(); ++i) {
        if (i)
            url += '/';
        url += PercentEncode(path.Keys()[i]);
    }
    url += ".json";
    std::string query = parameters;
    if (!auth.token.empty()) {
        if (!query.empty())
            query += '&';
        query.append("auth=").append(PercentEncode(auth.token));
    }
    if (!query.empty()) {
        url += '?';
        url += query;
    }
    return url;
}

std::string RestCloudBackend::QueryParameters(const CloudQuery& query) {
    std::string order;
    switch (query.orderBy) {
    case CloudOrderBy::Key:
        order = "$key";
        break;
    case CloudOrderBy::Value:
        order = "$value";
        break;
    case CloudOrderBy::Child:
        order = query.child.String();
        break;
    }
    // The order is dumped as JSON before it is encoded, so its quotes travel along: $key is sent
    // as %22%24key%22. The bounds below go the same way, which keeps the number 5 ("5") apart from
    // the string "5" ("%225%22").
    std::string out = "orderBy=" + PercentEncode(CloudValue::Dump(json(order)));
    if (query.limitToFirst)
        out += "&limitToFirst=" + std::to_string(*query.limitToFirst);
    if (query.limitToLast)
        out += "&limitToLast=" + std::to_string(*query.limitToLast);
    if (query.startAt)
        out += "&startAt=" + PercentEncode(CloudValue::Dump(*query.startAt));
    if (query.endAt)
        out += "&endAt=" + PercentEncode(CloudValue::Dump(*query.endAt));
    if (query.equalTo)
        out += "&equalTo=" + PercentEncode(CloudValue::Dump(*query.equalTo));
    return out;
}

HttpResponse RestCloudBackend::Send(const std::string& method, const std::string& url, const std::string& body,
                                    const CloudRequest& request,
                                    std::vector<std::pair<std::string, std::string>> headers) {
    // Computed anew for every exchange, so all attempts of a transaction share one deadline
    // instead of each getting a full timeout.
    double left = std::chrono::duration<double>(request.deadline - SteadyClock::now()).count();
    if (left <= 0)
        return HttpFailure("timed out");
    HttpRequest http;
    http.method = method;
    http.url = url;
    http.body = body;
    // A remainder under a millisecond is raised to one, since libcurl takes a timeout of 0 as no
    // limit.
    http.timeoutSeconds = float(std::max(left, 0.001));
    http.headers = std::move(headers);
    http.headers.emplace_back("Cache-Control", "no-cache");
    http.headers.emplace_back("Accept", "application/json");
    if (!body.empty())
        http.headers.emplace_back("Content-Type", "application/json");
    HttpResponse response = m_http.SendBlocking(std::move(http));
    // Done before the status is looked at, so a refusal or a 412 also refreshes the clock.
    KeepServerTime(response);
    return response;
}

namespace {
int64_t RestSteadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count();
}
} // namespace

void RestCloudBackend::KeepServerTime(const HttpResponse& response) {
    if (!response.ok)
        return;
    std::optional<std::string> date = response.Header("Date");
    std::optional<int64_t> seconds = date ? ParseHttpDate(*date) : std::nullopt;
    if (!seconds)
        return;
    // With a Date of 1000 s and a steady clock at 400000 ms the offset is 600000; 50 ms later
    // ServerNowMillis gives 1000050. The offset is stored before the flag, so a thread that sees
    // the flag set also sees an offset. The header counts whole seconds, so the result is no finer
    // than that.
    m_serverOffsetMillis.store(*seconds * 1000 - RestSteadyMillis());
    m_serverTimeKnown.store(true);
}

// Built on the steady clock, so a change of this machine's wall clock does not move the result.
// Empty until the first usable answer.
std::optional<int64_t> RestCloudBackend::ServerNowMillis() const {
    if (!m_serverTimeKnown.load())
        return std::nullopt;
    return RestSteadyMillis() + m_serverOffsetMillis.load();
}

CloudReply RestCloudBackend::Run(const CloudRequest& request) {
    if (request.op == CloudOp::Transaction)
        return Transact(request);

    std::string method = "GET", body, parameters;
    switch (request.op) {
    case CloudOp::Get:
        break;
    case CloudOp::Query:
        parameters = QueryParameters(request.query);
        break;
    case CloudOp::Set:
        // Setting null means removing the node, so it is sent as a DELETE without a body.
        method = request.value.is_null() ? "DELETE" : "PUT";
        if (!request.value.is_null())
            body = CloudValue::Dump(request.value);
        break;
    case CloudOp::Update:
        method = "PATCH";
        // A null update is sent as "{}", a PATCH that names no children and so changes none.
        body = CloudValue::Dump(request.value.is_null() ? json::object() : request.value);
        break;
    case CloudOp::Remove:
        method = "DELETE";
        break;
    case CloudOp::Transaction:
        break;
    }
    const CloudPath& path = request.op == CloudOp::Query ? request.query.path : request.path;
    HttpResponse response = Send(method, NodeUrl(path, request.auth, parameters), body, request);
    // Only 200 counts as success; another 2xx status is reported as a failure as well.
    if (!response.ok || response.status != 200)
        return FromFailedResponse(response, request);

    CloudReply reply;
    reply.ok = true;
    // A write's answer is not parsed, so its reply carries success and no value.
    if (request.op != CloudOp::Get && request.op != CloudOp::Query)
        return reply;
    json value = ReadValue(response.body, path);
    if (value.is_discarded())
        return CloudReply::Failure(CloudError::Failed, "the answer is not JSON or too deep");
    if (request.op == CloudOp::Query) {
        // ReadValue gives the read form, while the query is applied to the stored form, so a copy
        // is converted back first.
        json stored = value;
        std::string error;
        CloudValue::ToStored(stored, error);
        reply.children = request.query.Apply(stored);
        // The order lives in `children`. A JSON object sorts its members by key, so `value` holds
        // the same nodes without the query's order.
        for (const auto& [key, child] : reply.children)
            reply.value[key] = child;
        return reply;
    }
    reply.value = std::move(value);
    return reply;
}

// The update function may run once per attempt, each time on a newer value, so it must be able to
// start over and not count on running once.
CloudReply RestCloudBackend::Transact(const CloudRequest& request) {
    const std::string url = NodeUrl(request.path, request.auth);
    HttpResponse response = Send("GET", url, {}, request, {{kEtagRequestHeader, "true"}});
    if (!response.ok || response.status != 200)
        return FromFailedResponse(response, request);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // On the first pass this is the GET's answer, later the body of the 412, so a lost race
        // needs no extra read.
        json current = ReadValue(response.body, request.path);
        std::optional<std::string> etag = response.Header("ETag");
        if (current.is_discarded() || !etag)
            return CloudReply::Failure(CloudError::Failed, "the answer carries no value or no ETag");
        // The update function edits `data` in place; `current` stays untouched to be the answer of
        // an abort.
        json data = current;
        // A request without an update function acts like an abort: it succeeds with the value read
        // and writes nothing.
        if (!request.update || request.update(data) == CloudUpdate::Abort) {
            CloudReply reply;
            reply.ok = true;
            reply.value = std::move(current);
            return reply;
        }
        std::string error;
        if (data.is_discarded() || !CloudValue::ToStored(data, error))
            return CloudReply::Failure(CloudError::InvalidData, error.empty() ? "not a value" : error);
        // Decided after ToStored, so it is the value as it would be stored that makes this a
        // delete.
        const bool remove = data.is_null();
        // The write asks for the ETag again, because a 412 must bring the one that the next
        // attempt sends.
        response = Send(remove ? "DELETE" : "PUT", url, remove ? std::string() : CloudValue::Dump(data), request,
                        {{"if-match", *etag}, {kEtagRequestHeader, "true"}});
        if (response.ok && response.status == 200) {
            CloudReply reply;
            reply.ok = true;
            reply.committed = true;
            reply.value = CloudValue::ToRead(data);
            return reply;
        }
        if (!response.ok || response.status != 412)
            return FromFailedResponse(response, request);
        // Network jitter, not game state: its own source, never the game's seeded one.
        thread_local std::minstd_rand jitter(std::random_device{}());
        // The bound doubles with each loss: 2 ms after the first, then 4, 8, 16, and 32 from the
        // fifth on. The inner min keeps the shift at 5 or less however many attempts are allowed.
        // The wait uses up the request's time, which the next Send checks.
        const int most = std::min(32, 1 << std::min(attempt + 1, 5));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, most)(jitter)));
    }
    return CloudReply::Failure(CloudError::Failed, "the node kept changing (too many attempts)");
}

} // namespace lw
