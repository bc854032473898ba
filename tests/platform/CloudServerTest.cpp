// The loopback server's own promises: sign-in, tokens, and the REST
// protocol's details that the contract suite does not show.
#include "CloudPushId.h"
#include "CloudTestWorld.h"

#include "platform/CurlHttpClient.h"
#include "platform/cloud/CloudValue.h"
#include "platform/cloud/RestCloudBackend.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time cannot stretch or shorten a bound.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A connection that speaks raw bytes to the server: what the game's client never sends.
class RawConnection {
public:
    // Only the port is taken from the url, as the digits after its last colon, and the address is
    // the loopback one whatever the host says. A failed connect is not reported here: it makes
    // each later Send return false.
    explicit RawConnection(const std::string& url) {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(std::stoi(url.substr(url.rfind(':') + 1))));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { close(m_fd); }
    // A copy would hold the same descriptor, and the second destructor would close it again,
    // perhaps after the system gave the number to another connection.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Sends everything or reports false. send may take only part of the bytes, so the rest goes
    // round again. MSG_NOSIGNAL turns a connection closed by the server into an error here, where
    // SIGPIPE would end the test program.
    bool Send(std::string_view bytes) {
        while (m_connected && !bytes.empty()) {
            ssize_t n = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            bytes.remove_prefix(size_t(n));
        }
        return m_connected;
    }
    // What the server sends until it has sent a whole head, closes, or `seconds` pass.
    std::string ReadHead(double seconds) {
        std::string got;
        auto start = Clock::now();
        // Polling in slices of 20 ms keeps the time bound in force while the server is silent,
        // where a plain recv would block for good.
        while (got.find("\r\n\r\n") == std::string::npos && SecondsSince(start) < seconds) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buffer[4096];
            ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative number an error. Either way the bytes
            // received so far are returned, so a caller may get a partial head or an empty string.
            if (n <= 0)
                break;
            got.append(buffer, size_t(n));
        }
        return got;
    }

    // Whether the server ends the connection within `seconds` (whatever else it sends first).
    bool Closed(double seconds) {
        auto start = Clock::now();
        while (SecondsSince(start) < seconds) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buffer[4096];
            // Bytes that still arrive are thrown away, and a reset counts as an end just as an
            // orderly close does.
            if (recv(m_fd, buffer, sizeof buffer, 0) <= 0)
                return true;
        }
        return false;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// `keys` keys in all from the root to the single leaf of nested arrays below `pathKeys` keys of path.
std::string NestedArrays(size_t pathKeys, size_t keys) {
    // Each array adds one key, its index 0. Three keys of path and 32 in all give 29 brackets on
    // each side of the 1. When the path alone has that many keys the result is a bare 1, and the
    // unsigned subtraction cannot wrap.
    size_t levels = keys > pathKeys ? keys - pathKeys : 0;
    return std::string(levels, '[') + "1" + std::string(levels, ']');
}

// Each test gets its own started world and its own clients. SignIn goes through the game's sign-in
// client, while Raw sends a request as written, so a test can compare what the client reports with
// what the server really answers.
class CloudServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on url
        // being that of a started server.
        ASSERT_TRUE(world.Start());
        url = world.Server().Url();
    }
    void TearDown() override {
        world.Stop();
        // Runs what is still queued for the main thread after the stop, while the members that
        // callbacks may refer to are alive, and keeps it out of the next test.
        MainThread::Drain();
    }

    // Waits for the callback, which fills the locals by reference. done is set after the result is
    // copied, so the wait cannot end on a half-filled one.
    CloudSignInResult SignIn(const std::string& key, const std::string& name = "Player") {
        CloudSignInResult out;
        bool done = false;
        signIn.SignIn(url, key, name, [&](const CloudSignInResult& r) {
            out = r;
            done = true;
        });
        EXPECT_TRUE(Pump([&] { return done; }));
        return out;
    }

    // The target is appended as it stands, so callers percent-encode it themselves and may also
    // send malformed ones. In the response, ok tells only that an answer came: a refusal has ok
    // true and its code in status.
    HttpResponse Raw(const std::string& method, const std::string& target, const std::string& body = {},
                     std::vector<std::pair<std::string, std::string>> headers = {}) {
        HttpRequest r;
        r.method = method;
        r.url = url + target;
        r.body = body;
        r.headers = std::move(headers);
        // As the game's client does (curl would call a body a form, which the library caps at 8 KB).
        if (!body.empty())
            r.headers.emplace_back("Content-Type", "application/json");
        r.timeoutSeconds = 5;
        return http.SendBlocking(r);
    }

    RestCloudTestWorld world;
    std::string url;
    CloudSignIn signIn;
    CurlHttpClient http;
    // Forty characters pass the length check that "short" fails, and the two keys stand for two
    // different players.
    const std::string keyA = std::string(40, 'a');
    const std::string keyB = std::string(40, 'b');
};

TEST_F(CloudServerTest, TheSameDeviceKeyKeepsItsIdAndGetsFreshTokens) {
    CloudSignInResult first = SignIn(keyA, "Ann");
    CloudSignInResult again = SignIn(keyA, "Ann");
    CloudSignInResult other = SignIn(keyB, "Bob");
    ASSERT_TRUE(first.ok && again.ok && other.ok) << first.message;
    EXPECT_EQ(first.id, again.id);
    // A new token does not retire the earlier one: the loop below writes with both.
    EXPECT_NE(first.token, again.token);
    EXPECT_NE(first.id, other.id);
    EXPECT_EQ(first.name, "Ann");
    EXPECT_TRUE(CloudPath::IsValidKey(first.id));

    // Both tokens speak for the same player.
    for (const auto& token : {first.token, again.token}) {
        CloudSettings settings;
        settings.url = url;
        auto db = MakeCloudDatabase(settings);
        db->SetAuth({{}, token});
        EXPECT_TRUE(Write(*db, CloudPath::Literal("Profile").Child(first.id), json{{"name", "Ann"}}).ok);
        // The same token is refused at the other player's node, so the writes above succeed
        // because of who the player is and not because Profile is open to all.
        EXPECT_EQ(Write(*db, CloudPath::Literal("Profile").Child(other.id), 1).error, CloudError::Denied);
    }
}

TEST_F(CloudServerTest, BadSignInsAreRefused) {
    EXPECT_EQ(SignIn("short").error, CloudError::InvalidData);
    // The length is right and the characters are wrong, so this reaches the check on the alphabet.
    EXPECT_FALSE(CloudSignIn::IsValidDeviceKey(std::string(40, '/')));
    EXPECT_TRUE(CloudSignIn::IsValidDeviceKey(CloudSignIn::MakeDeviceKey()));
    EXPECT_NE(CloudSignIn::MakeDeviceKey(), CloudSignIn::MakeDeviceKey());
    // The server checks on its own too.
    HttpResponse r = Raw("POST", "/signin", R"({"key":"short"})");
    // ok first: without an answer the status below would say nothing about the server's check.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(CloudValue::Parse(r.body).contains("error"));
    EXPECT_EQ(Raw("POST", "/signin", "not json").status, 400);
}

TEST_F(CloudServerTest, AnUnknownTokenIsRefusedAndNoTokenReadsPublicRecords) {
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    // A bad token is not treated as no token. This path can be read by anyone without one, as the
    // second half of the test shows, yet it is refused here.
    db->SetAuth({{}, "made-up-token"});
    CloudSnapshot snap = Read(*db, CloudPath::Literal("Version/Android/"));
    EXPECT_EQ(snap.error, CloudError::Denied);
    // The same refusal seen on the wire: status 401 and a JSON body whose error is text. The
    // client turns it into Denied.
    HttpResponse raw = Raw("GET", "/Version/Android.json?auth=made-up-token");
    EXPECT_EQ(raw.status, 401);
    EXPECT_TRUE(CloudValue::Parse(raw.body)["error"].is_string());

    // With an empty auth the public read works again, while a write still needs a player.
    db->SetAuth({});
    EXPECT_TRUE(Read(*db, CloudPath::Literal("Version/Android/")).ok);
    EXPECT_EQ(Write(*db, CloudPath::Literal("Profile/nobody"), 1).error, CloudError::Denied);
}

TEST_F(CloudServerTest, TokensAndIdsSurviveARestart) {
    CloudSignInResult before = SignIn(keyA);
    ASSERT_TRUE(before.ok);
    ASSERT_TRUE(world.Restart());
    // The address is asked for again, so the test does not depend on the new server getting the
    // old port.
    url = world.Server().Url();
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, before.token});
    // The token from before the restart is used first, with no new sign-in that could have made it
    // known to the server.
    EXPECT_TRUE(Write(*db, CloudPath::Literal("Profile").Child(before.id), 1).ok);
    // The link from device key to id has to be stored as well, or the player would come back as
    // somebody else.
    EXPECT_EQ(SignIn(keyA).id, before.id);
}

TEST_F(CloudServerTest, KeysTravelPercentEncoded) {
    CloudSignInResult a = SignIn(keyA);
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, a.token});
    // Each odd character would change the request if it went out bare: ? starts the query, & and =
    // split it, % starts an escape and + may be read as a space. The two bytes of the accented
    // letter check that text beyond ASCII is escaped byte by byte.
    const std::string odd = "a b?c&d=e%f+g caf\xc3\xa9 \"q\" 'x' ~!";
    CloudPath path = CloudPath::Literal("Profile").Child(a.id).Child(odd);
    ASSERT_TRUE(Write(*db, path, "v").ok);
    EXPECT_EQ(Read(*db, path).value, "v");
    // Reading the parent shows the key as it was stored. Had writing and reading spoilt the key in
    // the same way, the read above would still have matched.
    json mine = Read(*db, CloudPath::Literal("Profile").Child(a.id)).value;
    EXPECT_EQ(mine, (json{{odd, "v"}}));
}

TEST_F(CloudServerTest, ConditionalWritesAnswer412WithTheCurrentValue) {
    world.SetOperators({"op"});
    CloudSignInResult a = SignIn(keyA);
    const std::string node = "/Profile/" + a.id + ".json?auth=" + a.token;
    ASSERT_EQ(Raw("PUT", node, R"({"n":1})").status, 200);
    // The tag is asked for with a header, and its value is then used as the condition of the later
    // writes.
    HttpResponse tagged = Raw("GET", node, {}, {{"X-Firebase-ETag", "true"}});
    ASSERT_EQ(tagged.status, 200);
    std::string etag = tagged.Header("ETag").value_or("");
    ASSERT_FALSE(etag.empty());

    // The refusal brings the current value and its tag, so a client can try again without another
    // read. The body still shows 1, so the 2 was not written.
    HttpResponse stale = Raw("PUT", node, R"({"n":2})", {{"if-match", "stale"}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(CloudValue::Parse(stale.body), (json{{"n", 1}}));
    EXPECT_EQ(stale.Header("ETag").value_or(""), etag);

    HttpResponse fresh = Raw("PUT", node, R"({"n":2})", {{"if-match", etag}});
    EXPECT_EQ(fresh.status, 200);
    // A missing tag falls back to the old one and so fails this check just like an unchanged tag.
    EXPECT_NE(fresh.Header("ETag").value_or(etag), etag);

    // A limit needs an order to count in, so it is refused without orderBy. The next two cases
    // fail on the missing quotes, which %22 stands for, and on the negative limit.
    EXPECT_EQ(Raw("GET", "/Profile.json?limitToFirst=1").status, 400);
    EXPECT_EQ(Raw("GET", "/Profile.json?orderBy=wave").status, 400) << "orderBy must be JSON-quoted";
    EXPECT_EQ(Raw("GET", "/Profile.json?orderBy=%22wave%22&limitToFirst=-1").status, 400);
    EXPECT_EQ(Raw("PUT", node, "{broken").status, 400);
    // A dot is not allowed inside a key. Only the .json at the end of the path is taken off.
    EXPECT_EQ(Raw("GET", "/a.b/c.json").status, 400);
}

// The hosted protocol's documented answers, case by case: a game that works
// against this server must work unchanged when deployed, and back.
TEST_F(CloudServerTest, TheServerAnswersAsTheHostedProtocolDocuments) {
    // The first player sends the requests. The second exists so that some of them aim at a node
    // the first may not touch.
    CloudSignInResult a = SignIn(keyA);
    CloudSignInResult b = SignIn(keyB);
    ASSERT_TRUE(a.ok && b.ok);
    const std::string mine = "/Profile/" + a.id;
    const std::string auth = "?auth=" + a.token;
    // The cases send real requests to one server in the order of the table, and later ones use
    // what earlier ones left behind, so an entry cannot be moved or dropped without checking those
    // after it.
    struct Case {
        const char* behaviour;
        std::string method;
        std::string target;
        std::string body;
        int status;
        // The answer's body, or a check of it; null: any.
        std::function<void(const json&)> check;
    };
    // The wanted value is captured by copy because it is a temporary that is gone by the time the
    // case runs.
    auto is = [](json want) { return [want](const json& got) { EXPECT_EQ(got, want); }; };
    // The answer must hold the name and nothing else. ASSERT needs a function returning void, and
    // inside this lambda it leaves only the lambda, so the cases after it still run.
    auto names = [](const json& got) {
        ASSERT_TRUE(got.is_object() && got.size() == 1 && got.contains("name") && got["name"].is_string()) << got;
        EXPECT_EQ(got["name"].get<std::string>().size(), CloudPushIds::kLength);
    };
    auto error = [](const json& got) {
        ASSERT_TRUE(got.is_object() && got.contains("error") && got["error"].is_string()) << got;
        EXPECT_FALSE(got["error"].get<std::string>().empty());
    };
    // Taken from the system clock, which counts from the same epoch as the server's timestamps,
    // and before the first case is sent, so no honest answer can be earlier.
    const int64_t since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The server's milliseconds, taken during this test.
    auto serverTime = [since](const json& got) {
        ASSERT_TRUE(got.is_number_integer()) << got;
        EXPECT_GE(got.get<int64_t>(), since);
        // One minute of room for a slow run. A time in seconds would already fail the lower bound
        // above.
        EXPECT_LT(got.get<int64_t>(), since + 60000);
    };
    // The PUT of {"n":1} replaces the player's whole node, so at.json written before it is gone.
    // The pushes then build up log, and the PATCH of deep/er and top provides what the shallow
    // reads look for. The refused PATCH would set top to 9, so the later read of 2 shows that
    // neither of its two paths was written.
    const Case cases[] = {
        {"a server timestamp in a PUT is the server's time in the answer", "PUT", mine + "/at.json" + auth,
         R"({".sv":"timestamp"})", 200, serverTime},
        {"a server timestamp is a number when the rules judge newData", "PUT",
         "/ArenaVer3/rankDatas/1/info/lastRoom.json" + auth, R"({".sv":"timestamp"})", 200, serverTime},
        {"a server value the protocol does not define is refused", "PUT", mine + "/at.json" + auth,
         R"({".sv":"increment"})", 400, error},
        {"PUT answers the value written", "PUT", mine + ".json" + auth, R"({"n":1})", 200, is(json{{"n", 1}})},
        {"POST answers 200 with the new child's name", "POST", mine + "/log.json" + auth, R"({"w":3})", 200, names},
        {"POST of a bare value", "POST", mine + "/log.json" + auth, "7", 200, names},
        {"POST is judged as a write of the new child", "POST", "/Profile/" + b.id + ".json" + auth, "1", 401, error},
        {"POST without a token is refused", "POST", mine + "/log.json", "1", 401, error},
        {"POST of bad JSON is refused", "POST", mine + "/log.json" + auth, "{broken", 400, error},
        {"print=silent PUT answers 204 with no body", "PUT", mine + "/s.json" + auth + "&print=silent", "5", 204,
         nullptr},
        {"print=silent POST answers 204 with no body", "POST", mine + "/log.json" + auth + "&print=silent", "8", 204,
         nullptr},
        {"print=silent DELETE answers 204 with no body", "DELETE", mine + "/s.json" + auth + "&print=silent", "", 204,
         nullptr},
        {"print=silent PATCH answers 204 with no body", "PATCH", mine + ".json" + auth + "&print=silent", R"({"m":2})",
         204, nullptr},
        {"a server timestamp in a PATCH", "PATCH", mine + ".json" + auth, R"({"at/patched":{".sv":"timestamp"}})", 200,
         [&](const json& got) { serverTime(got["at/patched"]); }},
        {"multi-path PATCH writes every place named", "PATCH", mine + ".json" + auth, R"({"deep/er":1,"top":2})", 200,
         is(json{{"deep/er", 1}, {"top", 2}})},
        {"multi-path PATCH is judged for every path, all or nothing", "PATCH", "/.json" + auth,
         json{{"Profile/" + a.id + "/top", 9}, {"Profile/" + b.id + "/top", 9}}.dump(), 401, error},
        {"multi-path PATCH naming a place and one below it is refused", "PATCH", mine + ".json" + auth,
         R"({"deep":1,"deep/er":2})", 400, error},
        {"multi-path PATCH with an empty key is refused", "PATCH", mine + ".json" + auth, R"({"deep//er":1})", 400,
         error},
        {"shallow=true reads the keys of a node, each true", "GET", mine + ".json?shallow=true", "", 200,
         [](const json& got) {
             ASSERT_TRUE(got.is_object()) << got;
             // value gives null for a missing key, so an absent child fails the comparison with
             // true instead of throwing.
             for (const char* key : {"n", "log", "deep", "top"})
                 EXPECT_EQ(got.value(key, json()), true) << key << " in " << got;
         }},
        {"shallow=true of a leaf reads the leaf", "GET", mine + "/top.json?shallow=true", "", 200, is(2)},
        {"shallow=true of nothing reads null", "GET", mine + "/none.json?shallow=true", "", 200, is(nullptr)},
        {"shallow=true with a query is refused", "GET", "/Profile.json?shallow=true&orderBy=%22$key%22", "", 400,
         error},
        {"shallow=true still obeys the rules", "GET", "/Backup/" + b.id + ".json?shallow=true" + "&auth=" + a.token, "",
         401, error},
        {"left out: ordering by priority is refused", "GET", "/Profile.json?orderBy=%22$priority%22", "", 400, error},
        {"left out: a priority in a value is refused", "PUT", mine + "/p.json" + auth, R"({".priority":1,"v":2})", 400,
         error},
        {"a refusal by the rules carries an error", "PUT", "/Version.json" + auth, "1", 401, error},
        {"a path the server does not serve: 404 with an error", "GET", "/nothing-here", "", 404, error},
        {"a write to a path the server does not serve: 404 with an error", "PUT", "/nothing-here" + auth, "1", 404,
         error},
        {"a bad query carries an error", "GET", "/Profile.json?limitToFirst=1", "", 400, error},
        {"orderBy a child the rules do not index: 400 as the hosted service answers", "GET",
         "/Profile.json?orderBy=%22level%22", "", 400,
         is(json{{"error", R"(Index not defined, add ".indexOn": "level", for path "/Profile", to the rules)"}})},
        {"orderBy $value needs the index \".value\"", "GET", "/Profile.json?orderBy=%22$value%22&limitToFirst=1", "",
         400, is(json{{"error", R"(Index not defined, add ".indexOn": ".value", for path "/Profile", to the rules)"}})},
        {"an unindexed query is refused before the access rules are asked", "GET",
         "/Elsewhere/deep.json?orderBy=%22n%22", "", 400,
         is(json{{"error", R"(Index not defined, add ".indexOn": "n", for path "/Elsewhere/deep", to the rules)"}})},
        {"orderBy $key needs no index", "GET", "/Profile.json?orderBy=%22$key%22&limitToFirst=1", "", 200, nullptr},
        {"orderBy a child the rules index", "GET", "/Profile.json?orderBy=%22gems%22&limitToLast=50", "", 200, nullptr},
        {"an index declared under a wildcard", "GET",
         "/Tournament/legend/playerDatas.json?orderBy=%22wave%22&limitToLast=50", "", 200, nullptr},
        {"a path the rules do not list is not read by a player", "GET", "/Elsewhere.json" + auth, "", 401, error},
        {"nor queried", "GET", "/Elsewhere.json?orderBy=%22$key%22&auth=" + a.token, "", 401, error},
        {"nor read by nobody signed in", "GET", "/Elsewhere/deep.json", "", 401, error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.behaviour) + ": " + c.method + " " + c.target);
        HttpResponse got = Raw(c.method, c.target, c.body);
        // Without an answer there is no status or body to judge, so the whole test stops here.
        ASSERT_TRUE(got.ok);
        EXPECT_EQ(got.status, c.status) << got.body;
        // A silent answer must have no body at all. Every other answer, a refusal included, must
        // be labelled as JSON, since clients parse the error out of it.
        if (c.status == 204)
            EXPECT_TRUE(got.body.empty()) << got.body;
        else
            EXPECT_NE(got.Header("Content-Type").value_or("").find("application/json"), std::string::npos);
        // An empty function means that only the status matters. The body is not parsed then, which
        // also spares the bodiless 204 answers.
        if (c.check) {
            json body = CloudValue::Parse(got.body);
            c.check(body);
        }
    }

    // The tag names a whole node: a query asking for one is refused, never answered with an empty tag.
    HttpResponse tagged =
        Raw("GET", "/Profile.json?orderBy=%22$key%22&limitToFirst=1", {}, {{"X-Firebase-ETag", "true"}});
    // The same query without the header is answered with 200 in the table above, so the refusal is
    // due to the request for a tag.
    EXPECT_EQ(tagged.status, 400);
    error(CloudValue::Parse(tagged.body));
    EXPECT_FALSE(tagged.Header("ETag").has_value());

    // What the writes above left: each push under its own name, the silent
    // writes applied, the refused ones not.
    json log = CloudValue::Parse(Raw("GET", mine + "/log.json").body);
    ASSERT_TRUE(log.is_object()) << log;
    // The names differ on each run, so only the values are compared. items() walks an object in
    // the order of its keys, and that is the order the pushes were made in: the object, then 7,
    // then the silent 8. The refused pushes have left nothing.
    json values = json::array();
    for (auto& [name, value] : log.items())
        values.push_back(value);
    EXPECT_EQ(values, (json{{{"w", 3}}, 7, 8})) << "children in push order: " << log;
    // Written by the silent PATCH, whose empty answer could not show whether it took effect.
    EXPECT_EQ(CloudValue::Parse(Raw("GET", mine + "/m.json").body), 2);
    serverTime(CloudValue::Parse(Raw("GET", mine + "/at/patched.json").body));
    // The key deep/er became a child below deep. Had the refused PATCH been applied, deep or
    // deep/er would hold another number.
    EXPECT_EQ(CloudValue::Parse(Raw("GET", mine + "/deep.json").body), (json{{"er", 1}}));
    // Still 2 and not 9: the PATCH that also named the other player's node left the permitted path
    // alone too.
    EXPECT_EQ(CloudValue::Parse(Raw("GET", mine + "/top.json").body), 2);
    // The silent PUT wrote 5 here and the silent DELETE removed it, so the node reads as null.
    EXPECT_EQ(CloudValue::Parse(Raw("GET", mine + "/s.json").body), nullptr);
    // Both the refused push and the refused PATCH aimed at this player, whose node must still be
    // empty.
    EXPECT_EQ(CloudValue::Parse(Raw("GET", "/Profile/" + b.id + ".json").body), nullptr);
}

TEST_F(CloudServerTest, PushIdsSortByCreationTimeOverHttp) {
    CloudSignInResult a = SignIn(keyA);
    const std::string log = "/Profile/" + a.id + "/log.json?auth=" + a.token;
    std::string last;
    // The pushes follow each other quickly, so several may fall into one millisecond, where the
    // time alone could not order their names.
    for (int i = 0; i < 40; ++i) {
        HttpResponse got = Raw("POST", log, std::to_string(i));
        ASSERT_EQ(got.status, 200) << got.body;
        std::string name = CloudValue::Parse(got.body).value("name", "");
        // The names are compared as text. The first is compared with an empty string, so a missing
        // name, which value turns into an empty string, fails at once.
        EXPECT_GT(name, last) << "push " << i;
        last = name;
    }
    // Read back in key order, the children come in the order they were pushed.
    json stored = CloudValue::Parse(Raw("GET", "/Profile/" + a.id + "/log.json").body);
    ASSERT_EQ(stored.size(), 40u);
    // The stored values must run from 0 to 39 in key order, so a single pair out of order shows up
    // as two wrong numbers.
    int expected = 0;
    for (auto& [name, value] : stored.items())
        EXPECT_EQ(value, expected++) << name;
}

// Runs the generator alone, with the time passed in, so that repeated and backward clocks can be
// tried at will.
TEST(CloudPushIdsTest, IdsCarryTheTimeAndStayInOrderWithinAMillisecond) {
    CloudPushIds ids;
    const std::string alphabet = CloudPushIds::kAlphabet;
    // Each character is one base 64 digit, so the alphabet needs 64 symbols, and in ascending
    // order, or comparing two ids as text would not compare their numbers.
    ASSERT_EQ(alphabet.size(), 64u);
    EXPECT_TRUE(std::is_sorted(alphabet.begin(), alphabet.end())) << "text order must be number order";
    // 1700000000000 ms in base 64, most significant digit first.
    const std::string first = ids.Next(1700000000000);
    ASSERT_EQ(first.size(), CloudPushIds::kLength);
    // Rebuilds the number from the first eight characters, multiplying by 64 and adding each
    // digit's place in the alphabet. Eight digits hold 48 bits, far more than 1700000000000 needs.
    int64_t time = 0;
    for (size_t i = 0; i < 8; ++i)
        time = time * 64 + int64_t(alphabet.find(first[i]));
    EXPECT_EQ(time, 1700000000000);
    EXPECT_EQ(first.find_first_not_of(alphabet), std::string::npos);

    struct Step {
        const char* name;
        int64_t ms;
    };
    // No step may produce an id at or below the one before it, so the time given cannot simply be
    // written out: the third step lies a second before the first id's time, and the last goes back
    // to zero.
    const Step steps[] = {{"the same millisecond", 1700000000000},
                          {"again", 1700000000000},
                          {"the clock stepped back", 1699999999000},
                          {"a later millisecond", 1700000000001},
                          {"time zero after that", 0}};
    std::string last = first;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        std::string next = ids.Next(s.ms);
        EXPECT_GT(next, last);
        // Each id is compared with its direct predecessor, so the chain proves the order of all of
        // them.
        last = next;
    }
}

TEST_F(CloudServerTest, ATransactionGivesUpAfterTwentyFiveConflicts) {
    CloudSignInResult a = SignIn(keyA);
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, a.token});
    CloudPath path = CloudPath::Literal("Profile").Child(a.id).Child("n");
    // The node needs a first value, so that the transaction starts from something another writer
    // can change.
    ASSERT_TRUE(Write(*db, path, 0).ok);

    // Somebody else changes the node between every read and write.
    std::atomic<int> attempts{0};
    // The other writer uses the owner's token on purpose: its writes must succeed, or there would
    // be no conflict.
    const std::string node = url + "/Profile/" + a.id + "/n.json?auth=" + a.token;
    // The update function runs between the transaction's read and its conditional write. The
    // blocking PUT inside it changes the node at just that moment, so the tag held by the
    // transaction is out of date on every attempt.
    CloudTransactionResult r = Transact(*db, path, [&](json& data) {
        int n = ++attempts;
        HttpRequest meddle;
        meddle.method = "PUT";
        meddle.url = node;
        // A different value each time, so that each write really changes the node and with it the
        // tag.
        meddle.body = std::to_string(1000 + n);
        http.SendBlocking(meddle);
        data = n;
        return CloudUpdate::Commit;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.committed);
    // The count shows both that the conflict was retried and that the retries stopped at the
    // limit.
    EXPECT_EQ(attempts.load(), RestCloudBackend::kMaxAttempts);
    // What remains is the other writer's last value, 1025 if the limit is 25. The transaction's
    // own small numbers never reached the node.
    EXPECT_EQ(Read(*db, path).value, 1000 + RestCloudBackend::kMaxAttempts);
}

TEST_F(CloudServerTest, AServerThatIsGoneFailsCallsAtOnce) {
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    // The database was made while the server still ran, so the calls meet a server that has gone
    // away. TearDown calls Stop once more, so stopping twice must be harmless.
    world.Stop();
    auto start = std::chrono::steady_clock::now();
    CloudSnapshot snap = Read(*db, CloudPath::Literal("Version/Android/"));
    CloudResult write = Write(*db, CloudPath::Literal("Profile/x"), 1);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(snap.ok);
    // Failed and not Denied: callers can tell an unreachable server from one that said no.
    EXPECT_EQ(snap.error, CloudError::Failed);
    EXPECT_FALSE(write.ok);
    // The bound covers both calls together, as they run one after the other.
    EXPECT_LT(took, 2.0) << "refused connections do not wait for the time-out";
}

TEST_F(CloudServerTest, HostileBodiesAndKeysAreRefusedAndTheServerLives) {
    CloudSignInResult a = SignIn(keyA);
    ASSERT_TRUE(a.ok);
    const std::string mine = "/Profile/" + a.id;
    struct Case {
        std::string name;
        std::string method;
        std::string target;
        std::string body;
        int status;
    };
    std::vector<Case> cases;
    // The sizes lie just below, at and just above a limit of 32, and then far beyond it, where a
    // parser that calls itself for each level could run out of stack.
    for (size_t depth : {31, 32, 33, 20000}) {
        // Profile/<id>/d: three keys of path, the rest nesting.
        const std::string body = NestedArrays(3, depth);
        const bool fits = depth <= CloudPath::kMaxDepth;
        cases.push_back(
            {"depth " + std::to_string(depth), "PUT", mine + "/d.json?auth=" + a.token, body, fits ? 200 : 400});
        // The path is one key shorter here and the body's d makes up for it, so the total depth is
        // the same as in the PUT.
        cases.push_back({"depth " + std::to_string(depth) + " in an update", "PATCH", mine + ".json?auth=" + a.token,
                         "{\"d\":" + body + "}", fits ? 200 : 400});
        // The answer is 401 at every depth, even those that would fit: the token is judged before
        // the body.
        cases.push_back({"depth " + std::to_string(depth) + ", no token", "PUT", mine + "/d.json", body, 401});
    }
    // A sign-in has no path, so the whole depth lies in the body.
    cases.push_back({"a deep sign-in", "POST", "/signin", NestedArrays(0, 20000), 400});
    // Written out these would all read as U+FFFD: one object with two equal keys.
    for (const char* key : {"%FF", "%FE", "%C0%80", "%ED%A0%80", "a%E9b"})
        cases.push_back({std::string("key ") + key, "PUT", mine + "/" + key + ".json?auth=" + a.token, "1", 400});
    // The counterpart of the refused keys above: %C3%A9 is a valid two-byte character. Of those,
    // FF and FE occur nowhere in UTF-8, C0 80 is an overlong form, ED A0 80 encodes a surrogate,
    // and E9 lacks the bytes that should follow it.
    cases.push_back({"a well-formed key", "PUT", mine + "/caf%C3%A9.json?auth=" + a.token, "1", 200});
    cases.push_back({"not JSON, no token: refused before it is parsed", "PUT", mine + ".json", "{broken", 401});
    // The condition is added in the loop below, which picks this case by its name, so the two
    // texts must stay the same.
    cases.push_back({"an update with a condition", "PATCH", mine + ".json?auth=" + a.token, R"({"n":5})", 400});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> headers;
        if (c.name == "an update with a condition")
            headers.emplace_back("if-match", "*");
        HttpResponse r = Raw(c.method, c.target, c.body, headers);
        ASSERT_TRUE(r.ok) << "the server is gone: " << r.error;
        EXPECT_EQ(r.status, c.status) << r.body;
    }
    // An ordinary read after all the refusals shows that the server still serves.
    EXPECT_EQ(Raw("GET", "/Version.json").status, 200);
    json stored = CloudValue::Parse(Raw("GET", mine + ".json").body);
    // The other updates in the table were applied to this same node, so a missing n can only come
    // from the refusal.
    EXPECT_FALSE(stored.contains("n")) << "the condition was not applied, so neither is the update";
    EXPECT_EQ(stored["caf\xc3\xa9"], 1);
    // The last accepted body was the one at the limit. The two deeper ones came after it and must
    // not have replaced it. Both sides are compared as text.
    EXPECT_EQ(stored["d"].dump(), CloudValue::Parse(NestedArrays(3, CloudPath::kMaxDepth)).dump());
}

TEST_F(CloudServerTest, BodiesAreCappedAndWritesWithoutATokenRefusedBeforeTheyAreRead) {
    CloudSignInResult a = SignIn(keyA);
    const std::string node = "/Profile/" + a.id + ".json";
    struct Case {
        const char* name;
        // Holds the request line and the headers that matter to the case. Host and the blank line
        // that ends the head are added when it is sent.
        std::string head;
        const char* status;
    };
    // The second case has no token and still gets 413, so size is judged before the token. A body
    // of 1000 bytes is within the cap, which leaves the token as the reason for 401. A chunked
    // body announces no length to judge and is refused with 411.
    const Case cases[] = {
        {"too big", "PUT " + node + "?auth=" + a.token + " HTTP/1.1\r\nContent-Length: 200000000\r\n", "413"},
        {"too big, no token", "PUT " + node + " HTTP/1.1\r\nContent-Length: 200000000\r\n", "413"},
        {"a sign-in too big", "POST /signin HTTP/1.1\r\nContent-Length: 200000000\r\n", "413"},
        {"no token", "PUT " + node + " HTTP/1.1\r\nContent-Length: 1000\r\n", "401"},
        {"a token nobody has", "DELETE " + node + "?auth=nobody HTTP/1.1\r\nContent-Length: 1000\r\n", "401"},
        {"of unknown length", "PUT " + node + "?auth=" + a.token + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n",
         "411"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A connection for each case, since the server is expected to end it after the refusal.
        RawConnection raw(url);
        // The head only: the answer must not wait for a body that never comes.
        ASSERT_TRUE(raw.Send(c.head + "Host: 127.0.0.1\r\n\r\n"));
        auto start = Clock::now();
        std::string answer = raw.ReadHead(2);
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status)) << answer;
        // ReadHead would wait up to 2 seconds. The tighter bound fails a server that answers only
        // after giving up on the body.
        EXPECT_LT(SecondsSince(start), 1.0);
        // And the connection ends: the rest of the body is never read as a next request.
        EXPECT_TRUE(raw.Closed(2));
    }
}

TEST_F(CloudServerTest, SlowClientsDoNotHoldUpTheOthers) {
    // Forty clients send a request head one header line at a time (a bounded drip).
    constexpr int kSlow = 40;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kSlow; ++i) {
        slow.push_back(std::make_unique<RawConnection>(url));
        ASSERT_TRUE(slow.back()->Send("GET /Version.json HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    }
    // Gives the server time to take up the slow connections, so that the ordinary request arrives
    // behind them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::atomic<bool> answered{false};
    // A negative value means that the request has not come back yet. It is atomic because the loop
    // below reads it while the other thread is still at work.
    std::atomic<double> took{-1};
    std::thread normal([&] {
        auto start = Clock::now();
        HttpResponse r = Raw("GET", "/Version.json");
        // Set even when the request failed, so that the loop below ends at once, and answered then
        // tells the outcome.
        took = SecondsSince(start);
        answered = r.ok && r.status == 200;
    });
    auto start = Clock::now();
    // One more header line every 250 ms keeps the slow clients from looking idle. The drip ends
    // when the ordinary request is back, or after 8 seconds, about 32 rounds.
    while (took.load() < 0 && SecondsSince(start) < 8) {
        for (auto& c : slow)
            c->Send("X-Drip: 1\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // The thread refers to locals of this test, so it must have ended before they go. Only after
    // the join is answered sure to be final.
    normal.join();
    EXPECT_TRUE(answered);
    EXPECT_LT(took.load(), 1.5);
}

TEST_F(CloudServerTest, ASignInThatCannotBeRecordedIsAServerErrorAndNamesAreCutBetweenCharacters) {
    // 63 bytes, then a two-byte character that the 64-byte cut would split.
    CloudSignInResult named = SignIn(keyA, std::string(63, 'n') + "\xc3\xa9");
    ASSERT_TRUE(named.ok);
    EXPECT_EQ(named.name, std::string(63, 'n'));

    // A full disk: no file of this process may grow for a moment.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the server can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    // Only the soft limit is lowered. A process without privileges could not raise the hard one
    // again.
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    HttpResponse r = Raw("POST", "/signin", "{\"key\":\"" + keyB + "\"}");
    // The limit and the handler are put back before anything is asserted. A failed ASSERT leaves
    // the test at once and would otherwise leave the whole process unable to write files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(r.ok) << r.error;
    // 500 and not 400: the key was good and the fault lies with the server, so the same request
    // may be sent again later.
    EXPECT_EQ(r.status, 500) << r.body;
    EXPECT_EQ(SignIn("short").error, CloudError::InvalidData) << "a bad key is still the client's fault";
    // The same key is used again, so the failed attempt must not have left a half-made record in
    // the way.
    EXPECT_TRUE(SignIn(keyB).ok) << "and once there is room again, the sign-in works";
}

TEST(CloudRestClient, AnAnswerNestedDeeperThanTheTreeFailsTheCall) {
    // A cloud that answers every read with the depth asked for in the path.
    httplib::Server hostile;
    // The number in the path is the depth to answer with. Profile and that number are two keys of
    // path, so 32 is answered with 30 nested arrays.
    hostile.Get(R"(/Profile/(\d+)\.json)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(NestedArrays(2, std::stoul(req.matches[1])), "application/json");
    });
    // Binding comes before the thread starts, so the port is known here and connections can
    // already be queued for it.
    int port = hostile.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { hostile.listen_after_bind(); });
    // Waits at most a second, 500 rounds of 2 ms, so that the requests and the stop below meet a
    // server that is running.
    for (int i = 0; i < 500 && !hostile.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));

    CloudSettings settings;
    settings.url = "http://127.0.0.1:" + std::to_string(port);
    settings.timeoutSeconds = 5;
    // Both with and without a token, so that neither kind of request gets round the check on
    // depth.
    for (bool signedIn : {false, true}) {
        auto db = MakeCloudDatabase(settings);
        if (signedIn)
            db->SetAuth({{}, "token"});
        for (size_t depth : {31, 32, 33, 20000}) {
            SCOPED_TRACE(std::to_string(depth) + (signedIn ? " signed in" : ""));
            CloudSnapshot snap = Read(*db, CloudPath::Literal("Profile").Child(std::to_string(depth)));
            // The answers are valid JSON sent with a good status, so a failure here comes from the
            // client's own limit. At the limit the read must still work.
            EXPECT_EQ(snap.ok, depth <= CloudPath::kMaxDepth) << snap.message;
        }
    }
    hostile.stop();
    // The thread uses the server object by reference, so it has to end before that object is
    // destroyed.
    serving.join();
    MainThread::Drain();
}

TEST(CloudRestUrl, OnlyHttpsOrLoopbackHttpIsUsed) {
    struct Case {
        const char* url;
        bool insecure;
        bool ok;
    };
    // The private address appears twice, and only the insecure flag makes it acceptable.
    // 127.0.0.1.example.org starts like the loopback address but is another host, so comparing the
    // beginning of the name is not enough. User names, queries, other schemes, a missing scheme
    // and an empty host are refused too.
    const Case cases[] = {
        {"http://127.0.0.1:8790", false, true},
        {"http://localhost:8790/", false, true},
        {"http://[::1]:8790", false, true},
        {"https://cloud.example.org", false, true},
        {"https://cloud.example.org/base/", false, true},
        {"http://192.168.1.20:8790", false, false},
        {"http://192.168.1.20:8790", true, true},
        {"http://127.0.0.1.example.org", false, false},
        {"ftp://127.0.0.1", false, false},
        {"127.0.0.1:8790", false, false},
        {"http://user@127.0.0.1", false, false},
        {"http://127.0.0.1/?auth=x", false, false},
        {"http://", false, false},
    };
    // CheckUrl returns the reason for a refusal, so an empty text means that the address may be
    // used.
    for (const auto& c : cases)
        EXPECT_EQ(RestCloudBackend::CheckUrl(c.url, c.insecure).empty(), c.ok) << c.url;
    CloudSettings refused;
    refused.url = "http://192.168.1.20:8790";
    // The factory applies the same check and answers with null rather than a database that fails
    // later, so a caller with an address from settings must test the result.
    EXPECT_EQ(MakeCloudDatabase(refused), nullptr);
}

TEST(CloudRestUrl, RequestsNameTheNodeAndTheQuery) {
    // The slash at the end of the base must not be doubled when a path is added.
    RestCloudBackend rest("https://cloud.example.org/");
    // The root has no keys, which leaves only .json after the slash. Without a token there is no
    // query part either.
    EXPECT_EQ(rest.NodeUrl(CloudPath(), {}), "https://cloud.example.org/.json");
    // The slash that ends the literal path is dropped. Inside the token, / becomes %2F and +
    // becomes %2B, since a bare + could arrive as a space.
    EXPECT_EQ(rest.NodeUrl(CloudPath::Literal("Version/Android/"), {{}, "t/k+n"}),
              "https://cloud.example.org/Version/Android.json?auth=t%2Fk%2Bn");
    CloudQuery q = CloudQuery::OrderByChild(CloudPath::Literal("Tournament/normal/playerDatas"), "wave");
    q.LimitToLast(50).StartAt("a b");
    // Values are written as JSON first and then percent-encoded, so the text a b goes out with its
    // quotes as %22 and its space as %20. A number such as the limit has no quotes.
    EXPECT_EQ(RestCloudBackend::QueryParameters(q), "orderBy=%22wave%22&limitToLast=50&startAt=%22a%20b%22");
    // A limit of zero is still sent, so it is not mistaken for no limit at all.
    EXPECT_EQ(RestCloudBackend::QueryParameters(CloudQuery::OrderByKey(CloudPath()).LimitToFirst(0)),
              "orderBy=%22%24key%22&limitToFirst=0");
}

} // namespace
} // namespace lw
