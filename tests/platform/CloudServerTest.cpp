// The loopback server's own promises: sign-in, tokens, and the REST
// protocol's details that the contract suite does not show.
#include "CloudTestWorld.h"

#include "platform/CurlHttpClient.h"
#include "platform/cloud/CloudValue.h"
#include "platform/cloud/RestCloudBackend.h"

#include <gtest/gtest.h>

#include <atomic>

namespace lw {
namespace {

using json = nlohmann::json;

class CloudServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Start());
        url = world.Server().Url();
    }
    void TearDown() override {
        world.Stop();
        MainThread::Drain();
    }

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

    HttpResponse Raw(const std::string& method, const std::string& target, const std::string& body = {},
                     std::vector<std::pair<std::string, std::string>> headers = {}) {
        HttpRequest r;
        r.method = method;
        r.url = url + target;
        r.body = body;
        r.headers = std::move(headers);
        r.timeoutSeconds = 5;
        return http.SendBlocking(r);
    }

    RestCloudTestWorld world;
    std::string url;
    CloudSignIn signIn;
    CurlHttpClient http;
    const std::string keyA = std::string(40, 'a');
    const std::string keyB = std::string(40, 'b');
};

TEST_F(CloudServerTest, TheSameDeviceKeyKeepsItsIdAndGetsFreshTokens) {
    CloudSignInResult first = SignIn(keyA, "Ann");
    CloudSignInResult again = SignIn(keyA, "Ann");
    CloudSignInResult other = SignIn(keyB, "Bob");
    ASSERT_TRUE(first.ok && again.ok && other.ok) << first.message;
    EXPECT_EQ(first.id, again.id);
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
        EXPECT_EQ(Write(*db, CloudPath::Literal("Profile").Child(other.id), 1).error, CloudError::Denied);
    }
}

TEST_F(CloudServerTest, BadSignInsAreRefused) {
    EXPECT_EQ(SignIn("short").error, CloudError::InvalidData);
    EXPECT_FALSE(CloudSignIn::IsValidDeviceKey(std::string(40, '/')));
    EXPECT_TRUE(CloudSignIn::IsValidDeviceKey(CloudSignIn::MakeDeviceKey()));
    EXPECT_NE(CloudSignIn::MakeDeviceKey(), CloudSignIn::MakeDeviceKey());
    // The server checks on its own too.
    HttpResponse r = Raw("POST", "/signin", R"({"key":"short"})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 400);
    EXPECT_TRUE(CloudValue::Parse(r.body).contains("error"));
    EXPECT_EQ(Raw("POST", "/signin", "not json").status, 400);
}

TEST_F(CloudServerTest, AnUnknownTokenIsRefusedAndNoTokenReadsPublicRecords) {
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, "made-up-token"});
    CloudSnapshot snap = Read(*db, CloudPath::Literal("Version/Android/"));
    EXPECT_EQ(snap.error, CloudError::Denied);
    HttpResponse raw = Raw("GET", "/Version/Android.json?auth=made-up-token");
    EXPECT_EQ(raw.status, 401);
    EXPECT_TRUE(CloudValue::Parse(raw.body)["error"].is_string());

    db->SetAuth({});
    EXPECT_TRUE(Read(*db, CloudPath::Literal("Version/Android/")).ok);
    EXPECT_EQ(Write(*db, CloudPath::Literal("Profile/nobody"), 1).error, CloudError::Denied);
}

TEST_F(CloudServerTest, TokensAndIdsSurviveARestart) {
    CloudSignInResult before = SignIn(keyA);
    ASSERT_TRUE(before.ok);
    ASSERT_TRUE(world.Restart());
    url = world.Server().Url();
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, before.token});
    EXPECT_TRUE(Write(*db, CloudPath::Literal("Profile").Child(before.id), 1).ok);
    EXPECT_EQ(SignIn(keyA).id, before.id);
}

TEST_F(CloudServerTest, KeysTravelPercentEncoded) {
    CloudSignInResult a = SignIn(keyA);
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, a.token});
    const std::string odd = "a b?c&d=e%f+g caf\xc3\xa9 \"q\" 'x' ~!";
    CloudPath path = CloudPath::Literal("Profile").Child(a.id).Child(odd);
    ASSERT_TRUE(Write(*db, path, "v").ok);
    EXPECT_EQ(Read(*db, path).value, "v");
    json mine = Read(*db, CloudPath::Literal("Profile").Child(a.id)).value;
    EXPECT_EQ(mine, (json{{odd, "v"}}));
}

TEST_F(CloudServerTest, ConditionalWritesAnswer412WithTheCurrentValue) {
    world.SetOperators({"op"});
    CloudSignInResult a = SignIn(keyA);
    const std::string node = "/Profile/" + a.id + ".json?auth=" + a.token;
    ASSERT_EQ(Raw("PUT", node, R"({"n":1})").status, 200);
    HttpResponse tagged = Raw("GET", node, {}, {{"X-Firebase-ETag", "true"}});
    ASSERT_EQ(tagged.status, 200);
    std::string etag = tagged.Header("ETag").value_or("");
    ASSERT_FALSE(etag.empty());

    HttpResponse stale = Raw("PUT", node, R"({"n":2})", {{"if-match", "stale"}});
    EXPECT_EQ(stale.status, 412);
    EXPECT_EQ(CloudValue::Parse(stale.body), (json{{"n", 1}}));
    EXPECT_EQ(stale.Header("ETag").value_or(""), etag);

    HttpResponse fresh = Raw("PUT", node, R"({"n":2})", {{"if-match", etag}});
    EXPECT_EQ(fresh.status, 200);
    EXPECT_NE(fresh.Header("ETag").value_or(etag), etag);

    EXPECT_EQ(Raw("GET", "/Profile.json?limitToFirst=1").status, 400);
    EXPECT_EQ(Raw("GET", "/Profile.json?orderBy=wave").status, 400) << "orderBy must be JSON-quoted";
    EXPECT_EQ(Raw("GET", "/Profile.json?orderBy=%22wave%22&limitToFirst=-1").status, 400);
    EXPECT_EQ(Raw("PUT", node, "{broken").status, 400);
    EXPECT_EQ(Raw("GET", "/a.b/c.json").status, 400);
}

TEST_F(CloudServerTest, ATransactionGivesUpAfterTwentyFiveConflicts) {
    CloudSignInResult a = SignIn(keyA);
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    db->SetAuth({{}, a.token});
    CloudPath path = CloudPath::Literal("Profile").Child(a.id).Child("n");
    ASSERT_TRUE(Write(*db, path, 0).ok);

    // Somebody else changes the node between every read and write.
    std::atomic<int> attempts{0};
    const std::string node = url + "/Profile/" + a.id + "/n.json?auth=" + a.token;
    CloudTransactionResult r = Transact(*db, path, [&](json& data) {
        int n = ++attempts;
        HttpRequest meddle;
        meddle.method = "PUT";
        meddle.url = node;
        meddle.body = std::to_string(1000 + n);
        http.SendBlocking(meddle);
        data = n;
        return CloudUpdate::Commit;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.committed);
    EXPECT_EQ(attempts.load(), RestCloudBackend::kMaxAttempts);
    EXPECT_EQ(Read(*db, path).value, 1000 + RestCloudBackend::kMaxAttempts);
}

TEST_F(CloudServerTest, AServerThatIsGoneFailsCallsAtOnce) {
    CloudSettings settings;
    settings.url = url;
    auto db = MakeCloudDatabase(settings);
    world.Stop();
    auto start = std::chrono::steady_clock::now();
    CloudSnapshot snap = Read(*db, CloudPath::Literal("Version/Android/"));
    CloudResult write = Write(*db, CloudPath::Literal("Profile/x"), 1);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(snap.ok);
    EXPECT_EQ(snap.error, CloudError::Failed);
    EXPECT_FALSE(write.ok);
    EXPECT_LT(took, 2.0) << "refused connections do not wait for the time-out";
}

TEST(CloudRestUrl, OnlyHttpsOrLoopbackHttpIsUsed) {
    struct Case {
        const char* url;
        bool insecure;
        bool ok;
    };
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
    for (const auto& c : cases)
        EXPECT_EQ(RestCloudBackend::CheckUrl(c.url, c.insecure).empty(), c.ok) << c.url;
    CloudSettings refused;
    refused.url = "http://192.168.1.20:8790";
    EXPECT_EQ(MakeCloudDatabase(refused), nullptr);
}

TEST(CloudRestUrl, RequestsNameTheNodeAndTheQuery) {
    RestCloudBackend rest("https://cloud.example.org/");
    EXPECT_EQ(rest.NodeUrl(CloudPath(), {}), "https://cloud.example.org/.json");
    EXPECT_EQ(rest.NodeUrl(CloudPath::Literal("Version/Android/"), {{}, "t/k+n"}),
              "https://cloud.example.org/Version/Android.json?auth=t%2Fk%2Bn");
    CloudQuery q = CloudQuery::OrderByChild(CloudPath::Literal("Tournament/normal/playerDatas"), "wave");
    q.LimitToLast(50).StartAt("a b");
    EXPECT_EQ(RestCloudBackend::QueryParameters(q), "orderBy=%22wave%22&limitToLast=50&startAt=%22a%20b%22");
    EXPECT_EQ(RestCloudBackend::QueryParameters(CloudQuery::OrderByKey(CloudPath()).LimitToFirst(0)),
              "orderBy=%22%24key%22&limitToFirst=0");
}

} // namespace
} // namespace lw
