/*
 * Checks that game speed is the product of two factors, and that network time comes from an HTTP
 * Date header or, failing that, from the device clock. Tests of the clock replace two globals, the
 * wall clock and the HTTP client, and put both back on teardown. Most of them use canned
 * responses, so a request needs no network and its result depends on the registered answer alone.
 * The last group sends real transfers through curl to a small server thread on the loopback
 * address, to cover thread hand-over and the time-out. Asynchronous results are delivered while
 * the driver steps frames, so those tests must step before they look.
 */
#include "ShellTestSupport.h"

#include "platform/CurlHttpClient.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/Http.h"
#include "platform/Time.h"
#include "shell/TimeGame.h"
#include "shell/TimeOnline.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace lw {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// 2026-03-03 10:15:00 UTC, the device clock a few hours off it, two hours east of UTC.
constexpr int64_t kServerMillis = 1772532900000;
// The same instant as kServerMillis. Change the two together, weekday included, because a date
// with the wrong day name is expected to be rejected.
constexpr const char* kServerDate = "Tue, 03 Mar 2026 10:15:00 GMT";
constexpr int64_t kDeviceMillis = 1772540000000;
// With these numbers the four possible readings all differ, so a mix-up shows: server UTC
// 1772532900000, device UTC 1772540000000, server local 1772540100000 and device local
// 1772547200000. The closest two are still 100 seconds apart.
constexpr int kOffsetMinutes = 120;

class TimeGameTest : public ShellTest {};

TEST_F(TimeGameTest, EngineRunsAtTheProductOfBothFactors) {
    TimeGame::SetTimeScaleAds(0);
    TimeGame::SetTimeScale(2);
    EXPECT_EQ(Time::timeScale(), 0);
    // Taken while time is held, so it also serves as the base for the later check: the ten held
    // frames add nothing to it.
    double before = Time::time();
    driver.Step(10);
    EXPECT_EQ(Time::time(), before) << "an ad holds the game whatever the battle speed";

    TimeGame::SetTimeScaleAds(1);
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_EQ(TimeGame::TimeScale(), 2);
    // Sixty frames of 1/60 s at scale 2 make 2.0 seconds of game time.
    driver.Step(60);
    EXPECT_NEAR(Time::time() - before, 2.0, 1e-4);

    TimeGame::SetTimeScale(0);
    EXPECT_EQ(Time::timeScale(), 0);
    TimeGame::SetTimeScale(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeGameTest, NegativeFactorIsLoggedAndStopsTime) {
    // The -3 is replaced by 0 rather than ignored, so the product with the ad factor is 0 as well.
    TimeGame::SetTimeScale(-3);
    EXPECT_EQ(TimeGame::TimeScale(), 0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Logged("value >= 0"));
}

TEST_F(TimeGameTest, ReloadAppliesTheFactorsToAFreshEngine) {
    TimeGame::SetTimeScale(3);
    // Writes the engine's scale directly, behind TimeGame's back, as if the engine had just
    // started. TimeGame still holds 3, and Reload has to push it down again.
    Time::SetTimeScale(1);
    TimeGame::Reload();
    EXPECT_EQ(Time::timeScale(), 3);
}

class TimeOnlineTest : public ShellTest {
protected:
    TimeOnlineTest() : clock(kDeviceMillis, kOffsetMinutes) {
        SetWallClock(&clock);
        auto client = std::make_unique<HeadlessHttpClient>();
        // The raw pointer must be taken before the move, which leaves `client` empty. The tests
        // use it to register answers and read the requests while the global slot owns the client.
        http = client.get();
        SetHttp(std::move(client));
        TimeOnline::SetServerUrl("https://time.test/");
    }
    ~TimeOnlineTest() override {
        TimeOnline::SetServerUrl("");
        // The globals are cleared in the destructor body, which runs before the members are
        // destroyed, so the wall clock pointer never outlives `clock`.
        SetHttp(nullptr);
        SetWallClock(nullptr);
    }

    // Answers are tied to the address set in the constructor. A test that points TimeOnline
    // elsewhere gets none of them.
    void Answer(HttpResponse response) { http->AddResponse("https://time.test/", std::move(response)); }

    FixedWallClock clock;
    HeadlessHttpClient* http = nullptr;
};

TEST_F(TimeOnlineTest, ReadsTheServerDateInBothReadings) {
    Answer(HeadlessHttpClient::Canned(204, "", {{"Date", kServerDate}}));

    NetworkTime utc = TimeOnline::UTCValue();
    EXPECT_TRUE(utc.fromServer);
    EXPECT_FALSE(utc.isLocal);
    EXPECT_EQ(utc.clockMillis, kServerMillis);

    NetworkTime local = TimeOnline::Value();
    EXPECT_TRUE(local.fromServer);
    EXPECT_TRUE(local.isLocal);
    // The local form is the UTC value shifted by the offset, here 120 * 60,000 = 7,200,000 ms, so
    // it is not an epoch time to compare with a UTC one.
    EXPECT_EQ(local.clockMillis, kServerMillis + kOffsetMinutes * 60'000);

    // Two readings send two requests: the first answer is not kept for the second.
    ASSERT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(http->Requests()[0].method, "GET");
    EXPECT_EQ(http->Requests()[0].url, "https://time.test/");
    EXPECT_LE(http->Requests()[0].timeoutSeconds, TimeOnline::kTimeoutSeconds);

    auto events = driver.Events("network_time");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["source"], "server");
    EXPECT_EQ(events[0]["form"], "blocking");
    EXPECT_FALSE(events[0].contains("clockMillis"));
}

TEST_F(TimeOnlineTest, HeaderNameMatchesWithoutCaseAndAnyStatusServes) {
    for (const char* name : {"date", "DATE", "Date"}) {
        http->ClearResponses();
        // An unrelated header comes first, so the lookup has to go past it, and status 500 with a
        // body shows that the date is used whatever the status.
        Answer(HeadlessHttpClient::Canned(500, "oops", {{"Server", "x"}, {name, kServerDate}}));
        NetworkTime t = TimeOnline::UTCValue();
        EXPECT_TRUE(t.fromServer) << name;
        EXPECT_EQ(t.clockMillis, kServerMillis) << name;
    }
}

// Every way of getting no usable answer falls back to the device clock:
// its UTC time for the universal reading, its local time for the local one.
TEST_F(TimeOnlineTest, NoUsableAnswerFallsBackToTheDeviceClock) {
    struct Case {
        const char* name;
        std::optional<HttpResponse> response; // none: no network
        const char* error;
    };
    const Case cases[] = {
        {"no network", std::nullopt, "no network"},
        {"no date header", HeadlessHttpClient::Canned(200, "", {{"Server", "x"}}), "no date header"},
        {"single-digit day", HeadlessHttpClient::Canned(200, "", {{"Date", "Tue, 3 Mar 2026 10:15:00 GMT"}}),
         "malformed date header"},
        {"wrong day name", HeadlessHttpClient::Canned(200, "", {{"Date", "Mon, 03 Mar 2026 10:15:00 GMT"}}),
         "malformed date header"},
        {"obsolete form", HeadlessHttpClient::Canned(200, "", {{"Date", "Tuesday, 03-Mar-26 10:15:00 GMT"}}),
         "malformed date header"},
        {"not GMT", HeadlessHttpClient::Canned(200, "", {{"Date", "Tue, 03 Mar 2026 10:15:00 PST"}}),
         "malformed date header"},
        {"empty", HeadlessHttpClient::Canned(200, "", {{"Date", ""}}), "malformed date header"},
        {"garbage", HeadlessHttpClient::Canned(200, "", {{"Date", "%s%s%n\r\n"}}), "malformed date header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->ClearResponses();
        // Captured events pile up across rounds. Without this the second case would count four
        // events where two are expected.
        EventLog::ClearCaptured();
        // With nothing registered for the address the client has no answer to give, which is how
        // the first case gets its "no network" error.
        if (c.response)
            Answer(*c.response);

        NetworkTime utc = TimeOnline::UTCValue();
        EXPECT_FALSE(utc.fromServer);
        EXPECT_FALSE(utc.isLocal);
        EXPECT_EQ(utc.clockMillis, kDeviceMillis);

        NetworkTime local = TimeOnline::Value();
        EXPECT_FALSE(local.fromServer);
        EXPECT_TRUE(local.isLocal);
        EXPECT_EQ(local.clockMillis, kDeviceMillis + kOffsetMinutes * 60'000);

        auto events = driver.Events("network_time");
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0]["source"], "device");
        EXPECT_EQ(events[0]["error"], c.error);
    }
}

TEST_F(TimeOnlineTest, AsyncResultArrivesOnTheFrameLoopOnce) {
    Answer(HeadlessHttpClient::Canned(200, "", {{"date", kServerDate}}));
    std::vector<NetworkTime> got;
    TimeOnline::GetValueUTC([&](NetworkTime t) { got.push_back(t); });
    TimeOnline::GetValue([&](NetworkTime t) { got.push_back(t); });
    // An empty callback is accepted and adds no result, so the count below stays at two.
    TimeOnline::GetValue(nullptr);
    EXPECT_TRUE(got.empty()) << "the callback never runs inside the call";
    driver.Step(3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].clockMillis, kServerMillis);
    EXPECT_FALSE(got[0].isLocal);
    EXPECT_EQ(got[1].clockMillis, kServerMillis + kOffsetMinutes * 60'000);
    EXPECT_TRUE(got[1].isLocal);
    // More frames must not deliver the results a second time.
    driver.Step(3);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(TimeOnlineTest, AsyncWithoutAnswerGetsTheDeviceClock) {
    std::optional<NetworkTime> got;
    TimeOnline::GetValueUTC([&](NetworkTime t) { got = t; });
    driver.Step(2);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->fromServer);
    EXPECT_EQ(got->clockMillis, kDeviceMillis);
}

TEST_F(TimeOnlineTest, ServerIsASettingWithASecureDefault) {
    TimeOnline::SetServerUrl("");
    // The default is checked only when this environment variable is unset, since a developer's own
    // setting may take its place.
    if (!std::getenv("LANEWARDEN_TIME_SERVER")) {
        EXPECT_EQ(TimeOnline::ServerUrl(), TimeOnline::kDefaultServer);
        EXPECT_EQ(TimeOnline::ServerUrl().rfind("https://", 0), 0u);
    }
    TimeOnline::SetServerUrl("https://other.test/time");
    // No answer is registered for this address. The reading is dropped and only the address of the
    // request matters.
    TimeOnline::UTCValue();
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_EQ(http->Requests().back().url, "https://other.test/time");
}

// A server on 127.0.0.1 that answers every connection with `reply` after
// holding it for `stall` (or until it is destroyed).
class LoopbackTimeServer {
public:
    LoopbackTimeServer(std::string reply, std::chrono::milliseconds stall) : m_reply(std::move(reply)), m_stall(stall) {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs don't collide; getsockname
        // then reads back the one chosen.
        addr.sin_port = 0;
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(m_fd, 8), 0);
        socklen_t len = sizeof addr;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Started last, when the socket already listens and Run can use it. A client that connects
        // before the first accept waits in the backlog.
        m_thread = std::thread([this] { Run(); });
    }
    // The order matters: the flag ends the loops, join waits for the thread, and only then is the
    // descriptor closed, so that Run never polls a closed or reused one.
    ~LoopbackTimeServer() {
        m_stop = true;
        m_thread.join();
        close(m_fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    void Run() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!m_stop && std::chrono::steady_clock::now() < deadline) {
            pollfd p{m_fd, POLLIN, 0};
            // The 20 ms limit lets the loop look at m_stop often, which keeps the destructor's
            // join short.
            if (poll(&p, 1, 20) <= 0)
                continue;
            int client = accept(m_fd, nullptr, nullptr);
            if (client < 0)
                continue;
            Serve(client);
            close(client);
        }
    }
    void Serve(int client) {
        std::string request;
        char buffer[4096];
        auto start = std::chrono::steady_clock::now();
        // The blank line ends the headers, and a GET has no body to read after it. The terminator
        // is searched for in everything received so far because it may be split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos && !m_stop &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, size_t(n));
        }
        auto until = std::chrono::steady_clock::now() + m_stall;
        while (!m_stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A client that has timed out may have closed its end. MSG_NOSIGNAL turns the resulting
        // SIGPIPE, which would end the test process, into a plain error.
        if (!m_stop)
            send(client, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
    }

    std::string m_reply;
    std::chrono::milliseconds m_stall;
    int m_fd = -1;
    uint16_t m_port = 0;
    // Written by the destructor's thread and read by the server's, hence atomic.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::string DateReply() {
    return std::string("HTTP/1.1 204 No Content\r\nDate: ") + kServerDate + "\r\nConnection: close\r\n\r\n";
}

class TimeOnlineLoopbackTest : public ShellTest {
protected:
    TimeOnlineLoopbackTest() : clock(kDeviceMillis, 0) {
        SetWallClock(&clock);
        SetHttp(std::make_unique<CurlHttpClient>());
    }
    ~TimeOnlineLoopbackTest() override {
        TimeOnline::SetServerUrl("");
        SetHttp(nullptr);
        SetWallClock(nullptr);
    }
    FixedWallClock clock;
};

TEST_F(TimeOnlineLoopbackTest, BlockingAndAsyncReadARealServer) {
    LoopbackTimeServer server(DateReply(), std::chrono::milliseconds(0));
    TimeOnline::SetServerUrl(server.Url());
    NetworkTime t = TimeOnline::UTCValue();
    EXPECT_TRUE(t.fromServer);
    EXPECT_EQ(t.clockMillis, kServerMillis);

    std::optional<NetworkTime> got;
    std::thread::id frameLoop = std::this_thread::get_id();
    std::thread::id ranOn;
    // The callback writes to locals without a lock, which holds because it runs on the thread that
    // steps the driver. The thread ids compared below prove that.
    TimeOnline::GetValueUTC([&](NetworkTime r) {
        got = r;
        ranOn = std::this_thread::get_id();
    });
    // The transfer runs on a worker; the frame loop picks up its result.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A real transfer takes real time, so the wait is bounded by the steady clock and not by a
    // number of frames.
    while (!got && std::chrono::steady_clock::now() < deadline) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(ranOn, frameLoop);
    EXPECT_TRUE(got->fromServer);
    EXPECT_EQ(got->clockMillis, kServerMillis);
}

TEST_F(TimeOnlineLoopbackTest, BlockingFormGivesUpAfterItsTimeOut) {
    // The 30 second stall outlasts the time-out, so the reply can't win. When the server is
    // destroyed its stop flag cuts the stall short, and the test doesn't wait for the rest.
    LoopbackTimeServer server(DateReply(), std::chrono::seconds(30));
    TimeOnline::SetServerUrl(server.Url());
    auto start = std::chrono::steady_clock::now();
    NetworkTime t = TimeOnline::UTCValue();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(t.fromServer);
    EXPECT_EQ(t.clockMillis, kDeviceMillis);
    // The lower bound tells a time-out from a connection that failed at once, which would give the
    // same device reading. The upper one shows that the call doesn't wait for the server.
    EXPECT_GE(seconds, TimeOnline::kTimeoutSeconds - 0.5);
    EXPECT_LE(seconds, TimeOnline::kTimeoutSeconds + 2.0);
}

} // namespace
} // namespace lw
