/*
 * Runs an HTTP client against real loopback sockets and another against canned answers, and checks
 * timeout clamping, the installed-client accessor and HTTP date text. For the socket tests a
 * server thread takes one connection at a time, parses and records the request, asks the test's
 * handler for a reply and writes it back. Completions of the frame-loop form wait in the
 * main-thread queue until a test drains it. That queue outlives a single test, so the fixtures
 * drain it before and after each one.
 */
#include "platform/Http.h"
#include "platform/CurlHttpClient.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/HttpDate.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lw {
namespace {

using Clock = std::chrono::steady_clock;
using Headers = std::vector<std::pair<std::string, std::string>>;

// Measured on the steady clock, so that setting the system time cannot stretch or cut a bound.
double HttpTestSecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Waits (bounded) until `ready` holds; returns whether it did.
bool WaitFor(const std::function<bool()>& ready, double seconds = 5) {
    auto start = Clock::now();
    // The condition is asked before the clock, so one that already holds passes whatever the
    // bound. It is asked again about every 2 ms, so it may also do work, such as draining the
    // main-thread queue.
    while (!ready()) {
        if (HttpTestSecondsSince(start) > seconds)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Port 0 lets the kernel pick a free port at bind, which PortOf then reads back. Port and address
// are stored in network byte order.
sockaddr_in Loopback(uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Asks the socket for its own address, so it has to come after bind: before that no port has been
// chosen.
uint16_t PortOf(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 and an ephemeral
// port. Every answer closes its connection. The thread stops when the server
// is destroyed or, at the latest, after `lifetime`.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        Headers headers;
        std::string body;

        // Borrows the lookup of HttpResponse through a temporary, so requests follow the same
        // rule: case is ignored and the first match wins. A missing header and an empty one both
        // read as an empty string.
        std::string Header(std::string_view name) const {
            HttpResponse r;
            r.headers = headers;
            return r.Header(name).value_or("");
        }
    };
    struct Reply {
        // The whole answer as bytes, status line and headers included. Left empty, the connection
        // closes without an answer.
        std::string raw;
        // Hold the connection this long before sending `raw` (or closing).
        int stallMs = 0;
    };
    using Handler = std::function<Reply(const Request&)>;

    // The socket listens before the thread starts, so the port is known and clients can connect as
    // soon as the constructor returns. The kernel queues them until accept is called.
    explicit LoopbackServer(Handler handler, std::chrono::seconds lifetime = std::chrono::seconds(20))
        : m_handler(std::move(handler)), m_deadline(Clock::now() + lifetime) {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr = Loopback(0);
        bool bound = bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(m_listen, 16) == 0;
        EXPECT_TRUE(bound) << "loopback server could not listen";
        m_port = PortOf(m_listen);
        m_thread = std::thread([this] { Run(); });
    }

    // The order matters: the thread looks at the flag between its short polls, and it uses the
    // listening socket until it has been joined. Closing the socket first would leave the thread
    // polling a descriptor number that could already belong to something else.
    ~LoopbackServer() {
        m_stop = true;
        m_thread.join();
        close(m_listen);
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }
    uint16_t Port() const { return m_port; }
    int Connections() const { return m_connections; }
    // Returns a copy made under the lock, because the server thread may append while a test reads.
    std::vector<Request> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    // Headers go out in the given order and repeated names are kept, so a test can send the same
    // header twice. Content-Length is taken from the body, for example 5 for "hello".
    static Reply Respond(int status, std::string body, const Headers& headers = {}) {
        std::string raw = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
        for (const auto& [name, value] : headers)
            raw += name + ": " + value + "\r\n";
        raw += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        return {raw, 0};
    }

private:
    // The deadline is written once, before the thread starts, so it needs no lock. The flag
    // changes while the thread runs, so it is atomic.
    bool Stopping() const { return m_stop || Clock::now() > m_deadline; }

    // Polls for 20 ms at a time, since a thread blocked in accept would not notice the stop flag.
    // Connections are served in turn on this one thread, so a stalled reply holds back all later
    // clients.
    void Run() {
        while (!Stopping()) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            int fd = accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            // Counted before anything is read, so a client that connects but never sends a full
            // request is seen too.
            ++m_connections;
            Serve(fd);
            close(fd);
        }
    }

    // Reads into `data` until `done` holds; false when the peer closes or stalls for 5 s.
    bool ReadUntil(int fd, std::string& data, const std::function<bool()>& done) {
        auto start = Clock::now();
        char buffer[16384];
        // The condition is asked before the first read: body bytes that came in together with the
        // head may already be enough, and waiting for more would then stall.
        while (!done()) {
            if (Stopping() || HttpTestSecondsSince(start) > 5)
                return false;
            pollfd p{fd, POLLIN, 0};
            // A quiet 20 ms only leads back to the stop and time checks above.
            if (poll(&p, 1, 20) <= 0)
                continue;
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            data.append(buffer, size_t(n));
        }
        return true;
    }

    // Leaves without recording or answering if the head or the body does not arrive in full; Run
    // closes the connection in either case.
    void Serve(int fd) {
        std::string data;
        if (!ReadUntil(fd, data, [&] { return data.find("\r\n\r\n") != std::string::npos; }))
            return;
        size_t headEnd = data.find("\r\n\r\n");
        Request request;
        std::string head = data.substr(0, headEnd);
        size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        // For "GET /time HTTP/1.1" the spaces are at 3 and 9, so the method is the first 3
        // characters and the target the 9 - 3 - 1 = 5 characters from index 4, "/time".
        size_t sp1 = requestLine.find(' ');
        size_t sp2 = requestLine.find(' ', sp1 + 1);
        request.method = requestLine.substr(0, sp1);
        request.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
        // The index stands on the CRLF in front of a header line, so the line itself starts 2
        // further on. The last line has no CRLF after it inside the head: the search gives npos,
        // the rest is taken as the line, and the loop ends. A request without headers skips the
        // loop.
        for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
            size_t start = at + 2;
            size_t end = head.find("\r\n", start);
            std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                // Spaces after the colon are not part of the value; if nothing else follows, the
                // value is empty.
                size_t v = line.find_first_not_of(' ', colon + 1);
                request.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
            }
            at = end;
        }
        // Without a Content-Length the lookup gives an empty string, which strtoul reads as 0, so
        // the body is empty and the next wait ends at once. The 4 added below is the length of the
        // blank-line marker.
        size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
        if (!ReadUntil(fd, data, [&] { return data.size() >= headEnd + 4 + length; }))
            return;
        request.body = data.substr(headEnd + 4, length);
        {
            // Recorded before the handler runs and before any stall, so a test can see that a
            // request has arrived while its answer is still held back. The lock ends with this
            // block and is not held during the stall.
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }

        Reply reply = m_handler(request);
        auto stallEnd = Clock::now() + std::chrono::milliseconds(reply.stallMs);
        // Sleeps in steps of 5 ms, so that destroying the server cuts even a stall of 30 s short.
        while (Clock::now() < stallEnd && !Stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (size_t sent = 0; sent < reply.raw.size();) {
            // One send may take only part of the bytes; the next pass sends the rest. With
            // MSG_NOSIGNAL, writing to a client that has gone returns an error, where the default
            // SIGPIPE would end the whole test process.
            ssize_t n = send(fd, reply.raw.data() + sent, reply.raw.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        // Marks the end of the answer for the client. A reply without a Content-Length has no
        // other end.
        shutdown(fd, SHUT_WR);
    }

    Handler m_handler;
    Clock::time_point m_deadline;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    // Atomic because tests read it while the server thread counts.
    std::atomic<int> m_connections{0};
    mutable std::mutex m_mutex;
    // Guarded by m_mutex. The oldest comes first, so back() is the latest request.
    std::vector<Request> m_requests;
    std::thread m_thread;
};

// A loopback port that is bound but not listening: connecting to it is refused.
class RefusingPort {
public:
    // The socket stays bound for the life of the object, which keeps another program from taking
    // the port and answering on it.
    RefusingPort() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        m_port = PortOf(m_fd);
    }
    ~RefusingPort() { close(m_fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// Everything but the URL and the timeout keeps its default, the method among them, which a test
// below expects to be GET.
HttpRequest Get(std::string url, float timeoutSeconds = 5) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

class CurlHttpTest : public ::testing::Test {
protected:
    // The tests talk to 127.0.0.1 only; make sure no proxy setting sends them anywhere else.
    static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1", 1); }
    // Runs off what an earlier test left queued, so that the pending count and the callbacks
    // belong to this test.
    void SetUp() override { MainThread::Drain(); }
    void TearDown() override {
        // Shutdown comes first because it cancels open requests, and their completions are then
        // queued. Draining before it would leave those for the next test.
        client.Shutdown();
        MainThread::Drain();
    }

    CurlHttpClient client;
};

TEST_F(CurlHttpTest, BlockingGetReadsStatusHeadersAndBody) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        if (r.target == "/time")
            return LoopbackServer::Respond(
                200, "hello", {{"Date", "Tue, 03 Mar 2026 10:15:00 GMT"}, {"X-Test", "one"}, {"X-Test", "two"}});
        // The number after the slash is the status to answer with: "/404" gives 404.
        return LoopbackServer::Respond(std::atoi(r.target.c_str() + 1), "status body");
    });

    HttpRequest request = Get(server.Url("/time"));
    request.headers = {{"X-Client", "lanewarden test"}};
    HttpResponse response = client.SendBlocking(request);
    ASSERT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    ASSERT_TRUE(response.Header("date").has_value());
    // 20515 days from 1970 to 3 March 2026, at 86400 s each, plus 36900 s for 10:15.
    EXPECT_EQ(ParseHttpDate(*response.Header("date")), 1772532900);
    // The server sends this header twice, "one" before "two".
    EXPECT_EQ(response.Header("x-TEST"), "one");
    EXPECT_EQ(response.Header("Content-Length"), "5");
    EXPECT_FALSE(response.Header("Location").has_value());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].Header("x-client"), "lanewarden test");

    // An HTTP error status is still a transport success.
    for (int status : {201, 204, 404, 500, 503}) {
        SCOPED_TRACE(status);
        HttpResponse r = client.SendBlocking(Get(server.Url("/" + std::to_string(status))));
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.status, status);
    }
}

TEST_F(CurlHttpTest, SendsMethodHeadersAndBody) {
    LoopbackServer server([](const LoopbackServer::Request& r) { return LoopbackServer::Respond(200, r.body); });

    std::string big(2 * 1024 * 1024, '\0');
    // The pattern takes on the values 0 to 250 and repeats every 251 bytes. Zero bytes show up any
    // use of the body as a C string, and since 251 is odd and prime, losing a block of a
    // power-of-two size would shift the pattern and fail the comparison.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 % 251);
    struct Case {
        std::string method;
        std::string body;
    };
    const Case cases[] = {
        {"POST", R"({"score":12,"name":"a&b=c"})"}, {"POST", ""}, {"POST", big}, {"PUT", "put body"}, {"DELETE", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " of " + std::to_string(c.body.size()) + " bytes");
        HttpRequest request = Get(server.Url("/submit"));
        request.method = c.method;
        request.body = c.body;
        request.headers = {{"Content-Type", "application/json"}};
        auto start = Clock::now();
        HttpResponse response = client.SendBlocking(request);
        ASSERT_TRUE(response.ok) << response.error;
        EXPECT_EQ(response.body, c.body);
        // No second lost waiting for "100 Continue".
        EXPECT_LT(HttpTestSecondsSince(start), 0.9);
        // The server records a request before it answers, so with the response in hand the last
        // entry belongs to this case.
        auto seen = server.Requests().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.Header("content-type"), "application/json");
    }
}

TEST_F(CurlHttpTest, StalledServerTimesOutWithinTheBound) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply = LoopbackServer::Respond(200, "late");
        // Far longer than the 0.5 s the client is given, so the answer cannot arrive in time.
        reply.stallMs = 10000;
        return reply;
    });

    auto start = Clock::now();
    HttpResponse response = client.SendBlocking(Get(server.Url("/slow"), 0.5f));
    double elapsed = HttpTestSecondsSince(start);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
    // The lower bound shows that the client really waited and did not fail at once for another
    // reason. The upper one leaves room for a slow machine yet stays well below the 10 s stall.
    EXPECT_GE(elapsed, 0.4);
    EXPECT_LT(elapsed, 3.0);
}

// Values above the limit, infinity included, become the maximum. Zero, negative values and NaN
// become the default. NaN compares false with everything, so a plain minimum and maximum would not
// reliably catch it.
TEST(HttpTimeout, IsClampedToASaneRange) {
    const std::pair<float, float> cases[] = {{5, 5},
                                             {0.25f, 0.25f},
                                             {60, 60},
                                             {61, kHttpMaxTimeoutSeconds},
                                             {1e9f, kHttpMaxTimeoutSeconds},
                                             {INFINITY, kHttpMaxTimeoutSeconds},
                                             {0, kHttpDefaultTimeoutSeconds},
                                             {-3, kHttpDefaultTimeoutSeconds},
                                             {NAN, kHttpDefaultTimeoutSeconds}};
    for (auto [given, used] : cases)
        EXPECT_EQ(ClampHttpTimeout(given), used) << given;
}

TEST_F(CurlHttpTest, AsyncCompletionRunsOnlyWhenTheFrameLoopDrains) {
    std::string body(300 * 1024, 'x');
    LoopbackServer server([&](const LoopbackServer::Request&) { return LoopbackServer::Respond(200, body); });

    std::vector<std::string> order;
    std::vector<float> progress;
    HttpResponse got;
    std::thread::id doneThread;
    client.Send(
        Get(server.Url("/big")),
        [&](const HttpResponse& r) {
            got = r;
            doneThread = std::this_thread::get_id();
            order.push_back("done");
        },
        [&](float p) {
            progress.push_back(p);
            order.push_back("progress");
        });

    // The transfer finishes on a worker, but nothing runs until the frame loop drains.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 1 && MainThread::Pending() > 0; }));
    // Leaves time for a callback run on a worker to show up in the list, which has to be still
    // empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(order.empty());

    // One drain may not be enough, since progress can be queued while the transfer is still going
    // on. The loop goes on until the completion is the last entry.
    ASSERT_TRUE(WaitFor([&] {
        MainThread::Drain();
        return !order.empty() && order.back() == "done";
    }));
    EXPECT_EQ(doneThread, std::this_thread::get_id());
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.body.size(), body.size());
    EXPECT_EQ(std::count(order.begin(), order.end(), "done"), 1);
    ASSERT_FALSE(progress.empty());
    // Each report is a fraction above 0 and at most 1, strictly larger than the one before, so a
    // repeated value fails the test.
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], 0.0f);
        EXPECT_LE(progress[i], 1.0f);
        if (i > 0) {
            EXPECT_GT(progress[i], progress[i - 1]);
        }
    }
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(CurlHttpTest, WorkerThreadFormCompletesOffTheFrameLoop) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Respond(200, "now", {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}});
    });

    std::mutex mutex;
    std::optional<HttpResponse> got;
    std::thread::id doneThread;
    // This callback runs on another thread, so what it writes is shared and needs the mutex. The
    // callbacks given to Send run inside Drain on the test's own thread and need none.
    client.SendOnWorkerThread(Get(server.Url("/")), [&](const HttpResponse& r) {
        std::lock_guard lock(mutex);
        got = r;
        doneThread = std::this_thread::get_id();
    });

    // No Drain: the callback arrives by itself, on another thread, and posts nothing.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(mutex);
        return got.has_value();
    }));
    std::lock_guard lock(mutex);
    EXPECT_NE(doneThread, std::this_thread::get_id());
    // The queue was emptied in SetUp, so anything pending here would come from this request.
    EXPECT_EQ(MainThread::Pending(), 0u);
    ASSERT_TRUE(got->ok) << got->error;
    EXPECT_EQ(ParseHttpDate(got->Header("Date").value_or("")), 784111777);
}

// A failed connection gives status 0, which tells it apart from an HTTP error answer such as 404,
// where the request counts as ok. The blocking and the queued form have to agree on this.
TEST_F(CurlHttpTest, RefusedConnectionIsAFailure) {
    RefusingPort port;

    HttpResponse blocking = client.SendBlocking(Get(port.Url()));
    EXPECT_FALSE(blocking.ok);
    EXPECT_EQ(blocking.status, 0);
    EXPECT_FALSE(blocking.error.empty());

    std::optional<HttpResponse> async;
    client.Send(Get(port.Url()), [&](const HttpResponse& r) { async = r; });
    ASSERT_TRUE(WaitFor([&] {
        MainThread::Drain();
        return async.has_value();
    }));
    EXPECT_FALSE(async->ok);
    EXPECT_EQ(async->status, 0);
}

TEST_F(CurlHttpTest, ForbiddenRequestsNeverReachTheNetwork) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Respond(200, "reached"); });
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());

    struct Case {
        std::string what;
        HttpRequest request;
    };
    // These requests go to the live server with a valid URL, so only the method or the headers can
    // be the reason for the failure.
    auto with = [&](std::string method, Headers headers) {
        HttpRequest r = Get(server.Url("/"));
        r.method = std::move(method);
        r.headers = std::move(headers);
        return r;
    };
    const Case cases[] = {
        {"ftp", Get("ftp://" + hostPort + "/file")},
        {"gopher", Get("gopher://" + hostPort + "/")},
        {"file", Get("file:///etc/hostname")},
        {"no scheme", Get(hostPort + "/")},
        {"scheme-relative", Get("//" + hostPort + "/")},
        {"http inside another scheme", Get("telnet://" + hostPort + "/?http://x")},
        {"space in URL", Get(server.Url("/a b"))},
        {"CRLF in URL", Get(server.Url("/a\r\nX-Injected: 1"))},
        {"CRLF in header value", with("GET", {{"X-Name", "a\r\nX-Injected: 1"}})},
        {"colon in header name", with("GET", {{"X-Bad:Name", "v"}})},
        {"empty header name", with("GET", {{"", "v"}})},
        {"method with space", with("GET /other HTTP/1.1\r\nX:", {})},
        {"empty method", with("", {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpResponse response = client.SendBlocking(c.request);
        EXPECT_FALSE(response.ok);
        EXPECT_FALSE(response.error.empty());
        EXPECT_TRUE(response.body.empty());
    }
    // Checks connections, not parsed requests, so that even a connection opened and dropped again
    // would count. The other-scheme cases that name a host use this server's port as well.
    EXPECT_EQ(server.Connections(), 0);

    // Upper-case schemes are still http.
    HttpResponse upper = client.SendBlocking(Get("HTTP://" + hostPort + "/"));
    // This also shows that the server could be reached, without which the zero count above would
    // mean little.
    EXPECT_TRUE(upper.ok) << upper.error;
}

TEST_F(CurlHttpTest, RedirectsAreFollowedOnlyToHttpAndOnlySoFar) {
    LoopbackServer server([](const LoopbackServer::Request& r) {
        if (r.target == "/start")
            return LoopbackServer::Respond(302, "moved", {{"Location", "/final"}, {"X-Hop", "first"}});
        if (r.target == "/final")
            return LoopbackServer::Respond(200, "arrived", {{"X-Final", "yes"}});
        if (r.target == "/to-file")
            return LoopbackServer::Respond(302, "", {{"Location", "file:///etc/hostname"}});
        // Every other target, "/loop" included, leads to "/loop" again, so this chain has no end
        // of its own.
        return LoopbackServer::Respond(302, "", {{"Location", "/loop"}});
    });

    HttpResponse followed = client.SendBlocking(Get(server.Url("/start")));
    ASSERT_TRUE(followed.ok) << followed.error;
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(followed.Header("X-Final"), "yes");
    // Only the final answer's headers.
    EXPECT_FALSE(followed.Header("X-Hop").has_value());
    EXPECT_FALSE(followed.Header("Location").has_value());

    // The refused hop fails the whole request: the result is status 0, not the 302 that was
    // received.
    HttpResponse toFile = client.SendBlocking(Get(server.Url("/to-file")));
    EXPECT_FALSE(toFile.ok);
    EXPECT_EQ(toFile.status, 0);
    EXPECT_TRUE(toFile.body.empty());

    // Earlier requests of this test are already in the list, so only the growth from here on is
    // compared.
    size_t before = server.Requests().size();
    HttpResponse loop = client.SendBlocking(Get(server.Url("/loop")));
    EXPECT_FALSE(loop.ok);
    EXPECT_EQ(loop.status, 0);
    // The first request plus one for each redirect that may be followed.
    EXPECT_LE(server.Requests().size() - before, size_t(CurlHttpClient::kMaxRedirects + 1));
}

// The loopback server speaks plain HTTP only, so the rule is checked on the protocol list itself.
// A request that starts as http may move to https, but one that starts as https may not drop to
// http, whatever the case of its scheme.
TEST_F(CurlHttpTest, AnHttpsRequestFollowsHttpsRedirectsOnly) {
    EXPECT_STREQ(CurlHttpClient::RedirectProtocols("https://cloud.example/a"), "https");
    EXPECT_STREQ(CurlHttpClient::RedirectProtocols("HTTPS://cloud.example/a"), "https");
    EXPECT_STREQ(CurlHttpClient::RedirectProtocols("http://127.0.0.1/a"), "http,https");
}

TEST_F(CurlHttpTest, ABodyOverTheCapEndsTheTransferWithoutBeingKept) {
    constexpr size_t kCap = 64 * 1024;
    const std::string big(8 * 1024 * 1024, 'x');
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        if (r.target == "/unsized") // No length to refuse it by: it must be stopped while it comes.
            return LoopbackServer::Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, 0};
        // The redirect's body is 65526 bytes and the final one 65536. Each fits the cap of 65536,
        // but their sum of 131062 would not, so a count carried over from one hop to the next
        // fails the test.
        if (r.target == "/hop")
            return LoopbackServer::Respond(302, std::string(kCap - 10, 'r'), {{"Location", "/small"}});
        if (r.target == "/small")
            return LoopbackServer::Respond(200, std::string(kCap, 's'));
        return LoopbackServer::Respond(200, big);
    });
    for (const char* target : {"/sized", "/unsized"}) {
        SCOPED_TRACE(target);
        HttpRequest request = Get(server.Url(target));
        request.maxBodyBytes = kCap;
        auto start = Clock::now();
        HttpResponse r = client.SendBlocking(request);
        EXPECT_FALSE(r.ok);
        // Only the start of the error text is fixed, so more detail may follow it.
        EXPECT_TRUE(r.error.starts_with(kHttpTooLarge)) << r.error;
        EXPECT_TRUE(r.body.empty());
        EXPECT_LT(HttpTestSecondsSince(start), 2.0);
    }
    // Exactly the cap is fine, and a redirect's own body does not count against the final one.
    HttpRequest request = Get(server.Url("/hop"));
    request.maxBodyBytes = kCap;
    HttpResponse r = client.SendBlocking(request);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, std::string(kCap, 's'));
    // Without a cap everything comes.
    EXPECT_EQ(client.SendBlocking(Get(server.Url("/sized"))).body.size(), big.size());
}

TEST_F(CurlHttpTest, ShutdownCancelsEveryRequestAndJoinsQuickly) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply = LoopbackServer::Respond(200, "late");
        reply.stallMs = 30000;
        return reply;
    });

    // More requests than workers, so some are still queued at shutdown.
    constexpr int kRequests = CurlHttpClient::kWorkerCount + 3;
    // One slot for each request, so that a completion that gets lost or runs twice shows up under
    // its own index.
    std::vector<int> calls(kRequests, 0);
    std::vector<HttpResponse> results(kRequests);
    for (int i = 0; i < kRequests; ++i)
        client.Send(Get(server.Url("/" + std::to_string(i)), 30), [&, i](const HttpResponse& r) {
            ++calls[size_t(i)];
            results[size_t(i)] = r;
        });
    std::atomic<int> workerCalls{0};
    client.SendOnWorkerThread(Get(server.Url("/w"), 30), [&](const HttpResponse& r) {
        if (!r.ok)
            ++workerCalls;
    });
    // The server holds its first connection for 30 s and takes no other meanwhile, so one recorded
    // request is all there can be. It proves that a transfer is under way when Shutdown is called.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 1; }));

    auto start = Clock::now();
    client.Shutdown();
    // The stall and the timeouts are all 30 s, so ending this soon means the transfers were
    // cancelled, not waited out.
    EXPECT_LT(HttpTestSecondsSince(start), 3.0);
    // Checked before the drain: the worker form does not use the queue, and its callback has to be
    // over when Shutdown returns.
    EXPECT_EQ(workerCalls, 1);

    MainThread::Drain();
    for (int i = 0; i < kRequests; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[size_t(i)], 1);
        EXPECT_FALSE(results[size_t(i)].ok);
        EXPECT_EQ(results[size_t(i)].error, "cancelled");
    }

    // After shutdown every form fails at once; Send still answers through the frame loop.
    std::optional<HttpResponse> late;
    client.Send(Get(server.Url("/late")), [&](const HttpResponse& r) { late = r; });
    // Even a request that fails at once does not call back from inside Send, so callers can rely
    // on the callback coming later.
    EXPECT_FALSE(late.has_value());
    MainThread::Drain();
    ASSERT_TRUE(late.has_value());
    EXPECT_FALSE(late->ok);
    EXPECT_FALSE(client.SendBlocking(Get(server.Url("/late"))).ok);
}

TEST(HttpResponseHeader, IsCaseInsensitiveAndTakesTheFirst) {
    HttpResponse r;
    r.headers = {{"Date", "first"}, {"date", "second"}, {"Content-Type", "text/plain"}};
    EXPECT_EQ(r.Header("DATE"), "first");
    EXPECT_EQ(r.Header("content-type"), "text/plain");
    // The whole name has to match; a prefix of "Date" is not enough, and an empty name finds
    // nothing.
    EXPECT_FALSE(r.Header("Dat").has_value());
    EXPECT_FALSE(r.Header("").has_value());
}

class HeadlessHttpTest : public ::testing::Test {
protected:
    void SetUp() override { MainThread::Drain(); }
    void TearDown() override { MainThread::Drain(); }

    HeadlessHttpClient client;
};

TEST_F(HeadlessHttpTest, AnswersFromTheTableAndRecordsEveryRequest) {
    client.AddPrefixResponse("https://cdn.example/", HeadlessHttpClient::Canned(200, "cdn"));
    client.AddPrefixResponse("https://cdn.example/flags/", HeadlessHttpClient::Canned(200, "flags"));
    client.AddResponse("https://cdn.example/flags/vn.png", HeadlessHttpClient::Canned(404, "exact"));
    client.AddResponse("http://time.example/", HeadlessHttpClient::Canned(200, "", {{"Date", "x"}}));

    const std::pair<std::string, std::string> cases[] = {
        {"https://cdn.example/flags/vn.png", "exact"},     {"https://cdn.example/flags/fr.png", "flags"},
        {"https://cdn.example/music.ogg", "cdn"},          {"https://cdn.example/flags/vn.png?x", "flags"},
        {"https://cdn.examples/other", "no network"},      {"http://time.example", "no network"},
        {"ftp://cdn.example/flags/vn.png", "unsupported"},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url);
        HttpResponse r = client.SendBlocking(Get(url));
        // Two of the expected words stand for failures, told apart by their error text; the others
        // are the body itself.
        if (expected == "no network" || expected == "unsupported") {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find(expected == "no network" ? "no network" : "scheme"), std::string::npos) << r.error;
        } else {
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.body, expected);
        }
    }
    EXPECT_EQ(client.SendBlocking(Get("http://time.example/")).Header("date"), "x");

    auto requests = client.Requests();
    // The extra one is the request for the date just above. Failed requests are recorded too, even
    // the one with the unsupported scheme.
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(requests[i].url, cases[i].first);
    client.ClearRequests();
    EXPECT_TRUE(client.Requests().empty());
}

TEST_F(HeadlessHttpTest, CompletionsWaitForTheFrameLoopAndTheDelay) {
    client.AddResponse("http://a.example/", HeadlessHttpClient::Canned(200, "a"));
    for (int delay : {0, 1, 3}) {
        SCOPED_TRACE(delay);
        client.SetDelayFrames(delay);
        int sent = 0, worker = 0, missing = 0;
        float progress = 0;
        client.Send(
            Get("http://a.example/"), [&](const HttpResponse& r) { sent += r.ok && r.body == "a"; },
            [&](float p) { progress = p; });
        // With this client the worker form also completes inside Drain, so it follows the same
        // delay and a plain int is enough to count it.
        client.SendOnWorkerThread(Get("http://a.example/"), [&](const HttpResponse& r) { worker += r.ok; });
        client.Send(Get("http://missing.example/"), [&](const HttpResponse& r) { missing += !r.ok; });
        // A delay of N lets N drains pass without a callback, and the next one runs all three.
        // With 3, the drains numbered 0 to 2 bring nothing and the fourth delivers; with 0, the
        // first one does.
        for (int frame = 0; frame < delay; ++frame) {
            MainThread::Drain();
            EXPECT_EQ(sent + worker + missing, 0) << "early on drain " << frame;
        }
        MainThread::Drain();
        EXPECT_EQ(sent, 1);
        EXPECT_EQ(worker, 1);
        EXPECT_EQ(missing, 1);
        EXPECT_EQ(progress, 1.0f);
        // One more drain must change nothing, as each completion runs once.
        MainThread::Drain();
        EXPECT_EQ(sent + worker + missing, 3);
    }
}

TEST(HttpAccessor, InstallsAClientAndRestoresTheDefault) {
    auto headless = std::make_unique<HeadlessHttpClient>();
    // Ownership moves into SetHttp on the next line, so the address has to be taken before it.
    HeadlessHttpClient* raw = headless.get();
    SetHttp(std::move(headless));
    EXPECT_EQ(&Http(), raw);
    // Null brings the curl client back, which also keeps the headless one from staying installed
    // for later tests.
    SetHttp(nullptr);
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&Http()), nullptr);
}

TEST(HttpDate, ReadsTheFixedFormat) {
    const std::pair<const char*, int64_t> cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},    {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Wed, 31 Dec 1969 23:59:59 GMT", -1},           {"Tue, 03 Mar 2026 10:15:00 GMT", 1772532900},
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199},   {"Wed, 01 Mar 2000 00:00:00 GMT", 951868800},
        {"Fri, 31 Dec 9999 23:59:59 GMT", 253402300799},
    };
    // Checks both directions, with seconds counted from 1970 and negative before it. For 6
    // November 1994, 9075 days make 784080000 s, and 08:49:37 adds 31777, giving 784111777.
    for (auto [text, seconds] : cases) {
        EXPECT_EQ(ParseHttpDate(text), seconds) << text;
        // And written back the same.
        EXPECT_EQ(FormatHttpDate(seconds), text);
    }
    // Outside the years the format holds: the nearest end.
    EXPECT_EQ(FormatHttpDate(INT64_MAX), "Fri, 31 Dec 9999 23:59:59 GMT");
    // The lower end is year 1, in line with the parser, which refuses year 0000 below.
    EXPECT_EQ(FormatHttpDate(INT64_MIN), "Mon, 01 Jan 0001 00:00:00 GMT");
}

// The text has to match in letter case, digit width, spacing and zone, and the weekday has to fit
// the date. Days are checked against the calendar: 2100 is no leap year, being divisible by 100
// but not by 400, so its 29 February fails. A second of 60 is refused as well.
TEST(HttpDate, RejectsEverythingElse) {
    const char* cases[] = {
        "",
        "Sun, 06 Nov 1994 08:49:37 UTC",
        "Sun, 06 Nov 1994 08:49:37 gmt",
        "Mon, 06 Nov 1994 08:49:37 GMT", // wrong day name
        "sun, 06 Nov 1994 08:49:37 GMT",
        "Sun, 06 nov 1994 08:49:37 GMT",
        "Sun, 6 Nov 1994 08:49:37 GMT",
        " Sun, 06 Nov 1994 08:49:37 GMT",
        "Sun, 06 Nov 1994 08:49:37 GMT ",
        "Sun,  06 Nov 1994 08:49:37 GMT",
        "Sunday, 06-Nov-94 08:49:37 GMT", // RFC 850
        "Sun Nov  6 08:49:37 1994",       // asctime
        "Sun, 06 Nov 1994 08:49:37 +0000",
        "Sun, 06 Nov 1994 8:49:37  GMT",
        "Sun, 06 Nov 1994 08.49.37 GMT",
        "Sun, 06 Nov 1994T08:49:37 GMT",
        "Sun, +6 Nov 1994 08:49:37 GMT",
        "Sun, 06 Nov -994 08:49:37 GMT",
        "Sat, 00 Nov 1994 08:49:37 GMT",
        "Wed, 30 Feb 2000 00:00:00 GMT",
        "Wed, 29 Feb 2023 00:00:00 GMT",
        "Thu, 29 Feb 2100 00:00:00 GMT",
        "Thu, 31 Apr 2026 00:00:00 GMT",
        "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Nov 1994 08:60:00 GMT",
        "Sun, 06 Nov 1994 08:49:60 GMT",
        "Sat, 01 Jan 0000 00:00:00 GMT",
        "Sun, 06 Xyz 1994 08:49:37 GMT",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseHttpDate(text).has_value()) << '"' << text << '"';
    // An embedded NUL is not a terminator.
    EXPECT_FALSE(ParseHttpDate(std::string_view("Sun, 06 Nov 1994 08:49:37 GM\0", 29)).has_value());
}

} // namespace
} // namespace lw
