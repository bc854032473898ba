/*
 * Feeds the downloader canned answers from a headless HTTP client and checks what reaches the
 * caller: which bodies count as failures, what is refused before a request goes out, and what ends
 * up in the image cache. A callback with no value stands for failure, so several tests start their
 * result with a value that only the callback can clear. The later tests replace the social network
 * with a fake to follow its start and its profile pictures.
 */
#include "CloudTestSupport.h"

#include "online/ISocialNetwork.h"
#include "online/SocialAPI.h"
#include "platform/MainThread.h"
#include "shell/StreamingAssets.h"

#include "platform/render/Bitmap.h"

namespace lw {
namespace {

constexpr const char* kFlagUrl = "https://flags.example/vn.png";

class DownloaderTest : public CloudServicesTest {
protected:
    // A PNG of that size, through the game's own image writer.
    std::string Png(int w, int h) {
        // Saving and loading back yields real encoded bytes. The "scratch" folder is separate from
        // "NationalIcon", so making a picture never fills the cache that the tests look at.
        EXPECT_TRUE(StreamingAssets::SaveImage("scratch", "made", Bitmap::Filled(w, h, 200, 10, 10, 255)));
        return StreamingAssets::LoadDatas("scratch", "made").value_or("");
    }
    size_t Requests() const { return http->Requests().size(); }
};

TEST_F(DownloaderTest, AnAnswerComesOnALaterFrameWithProgressFromTheFrameOfTheCall) {
    http->AddResponse(kFlagUrl, HeadlessHttpClient::Canned(200, "bytes"));
    std::vector<float> progress;
    std::optional<HttpResponse> got;
    bool done = false;
    RoutineHandle h = Downloader::Download(
        kFlagUrl, [&](float p) { progress.push_back(p); },
        [&](std::optional<HttpResponse> r) { done = true, got = std::move(r); });
    EXPECT_TRUE(h);
    // The first progress report comes inside the call, while the result waits for a later frame.
    EXPECT_EQ(progress.size(), 1u) << "in the frame of the call";
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil(done));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->body, "bytes");
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].timeoutSeconds, Downloader::kTimeoutSeconds);
    EXPECT_EQ(http->Requests()[0].method, "GET");
}

TEST_F(DownloaderTest, BadAnswersArriveAsNone) {
    struct Case {
        const char* name;
        HttpResponse response;
        size_t maxBytes;
    };
    // Status alone doesn't decide: the first two cases are 200 answers refused for their body. The
    // last is one byte over its cap of 100.
    const Case cases[] = {
        {"html error page", HeadlessHttpClient::Canned(200, "<!DOCTYPE html><p>not found</p>"), 100},
        {"empty body", HeadlessHttpClient::Canned(200, ""), 100},
        {"not found", HeadlessHttpClient::Canned(404, "missing"), 100},
        {"server error", HeadlessHttpClient::Canned(500, "oops"), 100},
        {"transfer failed", HttpFailure("timed out"), 100},
        {"longer than the cap", HeadlessHttpClient::Canned(200, std::string(101, 'x')), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->ClearResponses();
        http->AddResponse(kFlagUrl, c.response);
        bool done = false;
        // Starts with a value, so an empty result proves that the callback brought none.
        std::optional<HttpResponse> got = HttpResponse{};
        Downloader::Download(
            kFlagUrl, nullptr, [&](std::optional<HttpResponse> r) { done = true, got = r; }, c.maxBytes);
        ASSERT_TRUE(StepUntil(done));
        EXPECT_FALSE(got.has_value());
    }
    // The cap goes with the request, so that the client stops a longer body while it comes.
    EXPECT_EQ(http->Requests().back().maxBodyBytes, 100u);
    // Exactly at the cap is fine.
    http->AddResponse(kFlagUrl, HeadlessHttpClient::Canned(200, std::string(100, 'x')));
    bool done = false;
    std::optional<HttpResponse> got;
    Downloader::Download(
        kFlagUrl, nullptr, [&](std::optional<HttpResponse> r) { done = true, got = r; }, 100);
    ASSERT_TRUE(StepUntil(done));
    // The cap is inclusive: 100 bytes pass where 101 failed above.
    EXPECT_TRUE(got.has_value());
}

TEST_F(DownloaderTest, OnlyHttpsIsFetched) {
    for (const char* url : {"http://flags.example/vn.png", "file:///etc/passwd", "ftp://x/y", ""}) {
        SCOPED_TRACE(url);
        // Cleared in each pass so that the zero below speaks for this address alone.
        http->ClearRequests();
        bool done = false;
        std::optional<HttpResponse> got = HttpResponse{};
        Downloader::Download(url, nullptr, [&](std::optional<HttpResponse> r) { done = true, got = r; });
        EXPECT_FALSE(done) << "not inside the call";
        ASSERT_TRUE(StepUntil(done));
        EXPECT_FALSE(got.has_value());
        EXPECT_EQ(Requests(), 0u);
    }
}

TEST_F(DownloaderTest, NoManagerNoCallbackAndCancelledCallersHearNothing) {
    http->AddResponse(kFlagUrl, HeadlessHttpClient::Canned(200, "bytes"));
    int calls = 0;
    CancelScope board;
    Downloader::Download(
        kFlagUrl, nullptr, [&](std::optional<HttpResponse>) { ++calls; }, Downloader::kMaxBytes, board.Token());
    RoutineHandle stopped = Downloader::Download(kFlagUrl, nullptr, [&](std::optional<HttpResponse>) { ++calls; });
    board.Cancel();
    Downloader::StopDownload(stopped);
    Downloader::StopDownload({});
    driver.Step(5);
    EXPECT_EQ(calls, 0);

    Destroy(Downloader::Instance()->gameObject());
    driver.Step();
    // Without a manager the caller gets an empty handle and no callback at all, unlike
    // CloudDatabaseManager, which still reports the failure. Code that waits for an answer has to
    // check the handle.
    EXPECT_FALSE(Downloader::Download(kFlagUrl, nullptr, [&](std::optional<HttpResponse>) { ++calls; }));
    driver.Step(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(DownloaderTest, AnImageIsCheckedBeforeItIsCachedAndThenServedFromTheCache) {
    std::string png = Png(225, 225);
    ASSERT_FALSE(png.empty());
    http->AddResponse(kFlagUrl, HeadlessHttpClient::Canned(200, png));
    bool done = false;
    std::optional<std::string> got;
    Downloader::DownloadImage(kFlagUrl, "NationalIcon", "vn",
                              [&](std::optional<std::string> b) { done = true, got = std::move(b); });
    ASSERT_TRUE(StepUntil(done));
    EXPECT_EQ(got, png);
    EXPECT_EQ(StreamingAssets::LoadDatas("NationalIcon", "vn"), png);

    http->ClearRequests();
    // With no canned answer left, the client can't supply the picture, so the second call has to
    // take it from the cache.
    http->ClearResponses();
    done = false;
    got.reset();
    Downloader::DownloadImage(kFlagUrl, "NationalIcon", "vn",
                              [&](std::optional<std::string> b) { done = true, got = std::move(b); });
    ASSERT_TRUE(StepUntil(done));
    EXPECT_EQ(got, png);
    EXPECT_EQ(Requests(), 0u) << "from the cache";
}

TEST_F(DownloaderTest, BytesThatAreNotASoundImageAreNeitherHandedOverNorCached) {
    std::string png = Png(16, 16);
    std::string truncated = png.substr(0, png.size() / 2);
    std::string garbage = png;
    // Overwriting from byte 40 leaves the PNG signature and the image header whole, as they take
    // up the first 33 bytes. A look at the start alone would accept this file.
    for (size_t i = 40; i < garbage.size(); ++i)
        garbage[i] = char(i * 7);
    struct Case {
        const char* name;
        std::string body;
    };
    // The last two begin as sound pictures and break one limit each: a side one pixel too long,
    // and zero bytes added after the picture, so the body exceeds the cap by the picture's own
    // length.
    const Case cases[] = {{"text", "hello, this is not a picture at all, not even slightly"},
                          {"truncated png", truncated},
                          {"damaged png", garbage},
                          {"too large", Png(Downloader::kMaxImageSide + 1, 8)},
                          {"more bytes than the cap", png + std::string(Downloader::kMaxImageBytes, '\0')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->AddResponse(kFlagUrl, HeadlessHttpClient::Canned(200, c.body));
        bool done = false;
        std::optional<std::string> got = "x";
        Downloader::DownloadImage(kFlagUrl, "NationalIcon", "vn",
                                  [&](std::optional<std::string> b) { done = true, got = std::move(b); });
        ASSERT_TRUE(StepUntil(done));
        EXPECT_EQ(got, std::nullopt);
        // The cases share one cache name, so a bad body that got stored could also be served to
        // the next case.
        EXPECT_EQ(StreamingAssets::LoadDatas("NationalIcon", "vn"), std::nullopt);
    }
    EXPECT_TRUE(Downloader::IsImage(png));
}

TEST_F(DownloaderTest, CacheNamesFromOutsideAreValidatedBeforeAnyRequest) {
    // A valid picture waits behind any https address, so a bad name that slipped through would
    // give a result and not just a failed download.
    http->AddPrefixResponse("https://", HeadlessHttpClient::Canned(200, Png(8, 8)));
    for (const char* name : {"", "..", "../prefs.sqlite", "a/b", "vn.png", "a b", "\x01", "%2e%2e"}) {
        SCOPED_TRACE(name);
        bool done = false;
        std::optional<std::string> got = "x";
        Downloader::DownloadImage(kFlagUrl, "NationalIcon", name,
                                  [&](std::optional<std::string> b) { done = true, got = std::move(b); });
        ASSERT_TRUE(StepUntil(done));
        EXPECT_EQ(got, std::nullopt);
    }
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(Downloader::IsCacheName("default_1"));
    EXPECT_TRUE(Downloader::IsCacheName("vn"));
}

// Plays the social client. Its answers are posted to the main thread, so they come after the call
// returns; comesUp decides whether a start succeeds, and done is called either way.
class FakeSocial final : public ISocialNetwork {
public:
    bool initialized = false;
    bool comesUp = true;
    int inits = 0, activations = 0;
    std::vector<std::string> paths;
    std::optional<std::string> picture;
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override {
        ++inits;
        MainThread::Post([this, done] {
            initialized = comesUp;
            done();
        });
    }
    void ActivateApp() override { ++activations; }
    void GraphPicture(std::string path, std::function<void(std::optional<std::string>)> done) override {
        paths.push_back(path);
        // The picture is copied at the time of the call, so a test can change it for the next
        // request without touching this one.
        MainThread::Post([p = picture, done] { done(p); });
    }
};

TEST_F(DownloaderTest, TheSocialStartReportsTheActivationOnlyWhenTheClientComesUp) {
    struct Case {
        bool initialized, comesUp;
        int inits, activations;
    };
    // A client that is already up skips Init but still gets its activation; one that fails to come
    // up gets none.
    const Case cases[] = {{false, true, 1, 1}, {false, false, 1, 0}, {true, true, 0, 1}};
    for (const Case& c : cases) {
        auto social = std::make_unique<FakeSocial>();
        // SetSocialNetwork takes ownership, so a plain pointer is kept to read the counters.
        FakeSocial* fake = social.get();
        fake->initialized = c.initialized;
        fake->comesUp = c.comesUp;
        SetSocialNetwork(std::move(social));
        // Each case needs a manager that hasn't started yet, so one left from before is destroyed.
        if (SocialManager* old = SocialManager::Instance())
            Destroy(old->gameObject());
        driver.Step();
        SocialManager::Init();
        // The second call must change nothing, or the counts below would be too high.
        SocialManager::Init();
        driver.Step(3);
        EXPECT_EQ(fake->inits, c.inits);
        EXPECT_EQ(fake->activations, c.activations);
    }
    // With no social network at all nothing is reported.
    SetSocialNetwork(nullptr);
    Destroy(SocialManager::Instance()->gameObject());
    driver.Step();
    SocialManager::Init();
    driver.Step(3);
    EXPECT_EQ(CountService("Social", "Init"), 1u);
    EXPECT_EQ(CountService("Social", "ActivateApp"), 0u);
}

TEST_F(DownloaderTest, ProfilePicturesAskForAnEncodedPathAndHandOverOnlyImages) {
    struct Case {
        const char* id;
        const char* path;
    };
    // The id must stay one path segment: "/" becomes %2F, "?" %3F, "&" %26 and "#" %23. The dots
    // of ".." are encoded too, so it can't step up a level.
    const Case cases[] = {{"1234", "1234/picture?width=64&height=64"},
                          {"a/b?c&d", "a%2Fb%3Fc%26d/picture?width=64&height=64"},
                          {"..", "%2E%2E/picture?width=64&height=64"},
                          {"me#x", "me%23x/picture?width=64&height=64"}};
    for (const Case& c : cases)
        EXPECT_EQ(SocialAPI::PicturePath(c.id, 64), c.path) << c.id;

    auto social = std::make_unique<FakeSocial>();
    FakeSocial* fake = social.get();
    SetSocialNetwork(std::move(social));
    std::vector<std::optional<std::string>> got;
    fake->picture = "not an image";
    SocialAPI::GetImage("1234", 64, [&](std::optional<std::string> b) { got.push_back(b); });
    fake->picture = Png(64, 64);
    SocialAPI::GetImage("1234", 64, [&](std::optional<std::string> b) { got.push_back(b); });
    SocialAPI::GetImage("", 64, [&](std::optional<std::string> b) { got.push_back(b); });
    SocialAPI::GetImage("1234", 0, [&](std::optional<std::string> b) { got.push_back(b); });
    EXPECT_TRUE(got.empty()) << "never inside the call";
    driver.Step(3);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::nullopt);
    EXPECT_EQ(got[1], fake->picture);
    EXPECT_EQ(got[2], std::nullopt);
    EXPECT_EQ(got[3], std::nullopt);
    // Only the first two reached the network; the empty id and the zero size were turned down
    // before.
    EXPECT_EQ(fake->paths.size(), 2u);
}

} // namespace
} // namespace lw
