/*
 * Tests what the game exchanges with the world outside its scenes: web and mail links, the display
 * resolution, cached files, and hosted services. Opened links and service calls are read back as
 * driver events. Resolution sink, data directory and attribution client are set through static or
 * free functions, so the order of installing them and using them matters.
 */
#include "GameSceneTestSupport.h"

#include "data/EventDispatcher.h"
#include "platform/Assets.h"
#include "platform/Screen.h"
#include "platform/render/Links.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "shell/Link.h"
#include "shell/StreamingAssets.h"

#include <cstdlib>
#include <filesystem>

namespace lw {
namespace {

class LinksTest : public GameSceneTest {};

TEST_F(LinksTest, AddressesComeFromTheSettings) {
    EXPECT_EQ(Link::linkGame(), "https://store.lanewarden.example/store/apps/details?id=com.lanewarden.game");
    for (const std::string& url : {Link::linkGame(), Link::linkPrivacy(), Link::fanpageSocial(), Link::groupSocial(),
                                   Link::urlMarrowgate5(), Link::urlEmberline(), Link::urlQuorra2()}) {
        EXPECT_TRUE(IsOpenableUrl(url)) << url;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
    EXPECT_EQ(Link::fanpageSocial(), Link::groupSocial());
}

TEST_F(LinksTest, TheFeedbackMailCarriesTheDeviceDetailsEncoded) {
    // The device name holds a space, an apostrophe, &, # and ?, characters that would split or cut
    // the link if they went in unencoded.
    AppInfo::Set({"Lanewarden", "1.4.2", "Kim's phone & tablet #2?", "id", "Linux"});
    GameDatas::SetStageCurrent(7);
    EXPECT_EQ(Link::MailSubject("Bug report"), "Lanewarden - Bug report");
    EXPECT_EQ(Link::MailBody(), " - Device: Kim's phone & tablet #2? - Platform: Linux - Language: Unknown - Ver: 1.4.2"
                                " - ID:  - Map: 7 - Your feedback: [Please write your feedback after this section]");
    std::string mail = Link::GetLinkMail("Bug report");
    // The two recipients are joined by a semicolon and stay readable; the encoding applies to the
    // subject and the body.
    EXPECT_EQ(mail.rfind("mailto:support@lanewarden.example;feedback@lanewarden.example?subject=Lanewarden%20-%20Bug%20"
                         "report&body=",
                         0),
              0u)
        << mail;
    // In the encoded name %27 is the apostrophe, %20 the space, %26 the &, %23 the # and %3F the
    // question mark.
    EXPECT_NE(mail.find("Kim%27s%20phone%20%26%20tablet%20%232%3F"), std::string::npos) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('#'), std::string::npos);
    // find gives the first &, so equal positions mean that none comes before the separator.
    EXPECT_EQ(mail.find('&'), mail.find("&body=")) << "the only & separates subject and body";
    EXPECT_TRUE(IsOpenableUrl(mail));
    EXPECT_TRUE(OpenUrl(mail));
    ASSERT_EQ(driver.Events("link_opened").size(), 1u);
}

TEST_F(LinksTest, ThePrivacyButtonOfTheStartSettingsOpensThePolicy) {
    driver.LoadScene("GameStart");
    driver.Step(30);
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Settings"));
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Boards/BoardSettingsStart/Panel/Privacy"));
    ASSERT_EQ(driver.Events("link_opened").size(), 1u);
    EXPECT_EQ(driver.Events("link_opened")[0].value("url", ""), "https://lanewarden.example/privacy");
    // Opening the link leaves the board up, so it still has to be closed by its own button.
    ASSERT_TRUE(driver.Tap("StartScreen/Canvas/Boards/BoardSettingsStart/Panel/Close"));
    EXPECT_FALSE(Shown("StartScreen/Canvas/Boards/BoardSettingsStart"));
}

TEST_F(LinksTest, TheGraphicsLevelLowersTheResolutionWithoutCompounding) {
    // The levels are shares of this size: level 2 takes 0.85, so 2040 by 918, level 1 takes 0.7,
    // so 1680 by 756, and level 0 takes all of it.
    Screen::SetSize(2400, 1080);
    std::vector<std::pair<int, int>> sunk;
    GraphicManager::SetResolutionSink([&](int w, int h) { sunk.emplace_back(w, h); });
    GameObject* o = CreateObject("Graphics");
    o->AddComponent<GraphicManager>();
    driver.Step();
    EXPECT_EQ(GraphicManager::applied(), (GraphicManager::Resolution{2040, 918})) << "level 2 by default";
    GameDatas::SetGraphic(1);
    EXPECT_EQ(GraphicManager::applied(), (GraphicManager::Resolution{1680, 756}));
    Screen::SetSize(1680, 756); // what a display that followed would report now
    // The share must be taken of the first size. Taken of the reported 1680 it would give 1428
    // instead of 2040.
    GameDatas::SetGraphic(2);
    EXPECT_EQ(GraphicManager::applied(), (GraphicManager::Resolution{2040, 918}));
    GameDatas::SetGraphic(0);
    EXPECT_EQ(GraphicManager::applied(), (GraphicManager::Resolution{2400, 1080}));
    // One call comes from the component's start and one from each of the three level changes.
    EXPECT_EQ(sunk.size(), 4u);
    // The sink writes to the local sunk, so it has to be gone before the test returns.
    GraphicManager::SetResolutionSink(nullptr);
    Screen::SetSize(1280, 720);
}

class CacheTest : public GameSceneTest {
protected:
    // Clears the folder before use as well as after, since process ids are reused and an aborted
    // run may have left files under the same name.
    CacheTest() {
        const char* base = std::getenv("LANEWARDEN_TEST_TMP");
        // Tests run as parallel processes: each has a folder of its own.
        dir = (std::filesystem::path(base ? base : "/tmp") /
               ("shell-cache-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        Assets::SetDataDir(dir);
    }
    ~CacheTest() override {
        Assets::SetDataDir("");
        // The error_code overload does not throw on a file system error. An exception leaving a
        // destructor would end the whole process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(CacheTest, FilesAreKeptPerFolderAndReplaced) {
    EXPECT_EQ(StreamingAssets::LoadDatas("Flags", "vn.png"), std::nullopt);
    // The length is given because a plain literal would end at the zero byte: 3 + 1 + 3 makes 7.
    // The next text has only 5 bytes, so a rest of the first would show if the file were not cut.
    ASSERT_TRUE(StreamingAssets::SaveDatas("Flags", "vn.png", std::string("one\0two", 7)));
    ASSERT_TRUE(StreamingAssets::SaveDatas("Flags", "vn.png", "three"));
    EXPECT_EQ(StreamingAssets::LoadDatas("Flags", "vn.png"), "three");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "Flags" / "vn.png"));
}

TEST_F(CacheTest, NamesThatAreNotPlainAreRefused) {
    // Each name is tried both as a file and as a folder. Two dots in a row are enough for a
    // refusal, even in a..b, while the single dots of the good names below pass.
    for (const char* bad : {"../escape", "..", ".", "", "a/b", "a\\b", "/etc", "x y", "flag?.png", "a..b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StreamingAssets::SaveDatas("Flags", bad, "x"));
        EXPECT_FALSE(StreamingAssets::SaveDatas(bad, "ok.png", "x"));
        EXPECT_EQ(StreamingAssets::LoadDatas(bad, "ok.png"), std::nullopt);
    }
    EXPECT_TRUE(Logged("refused the file name"));
    // Taken as a folder name, ../escape would have created this directory beside the test's own.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "escape"));
    for (const char* good : {"vn.png", "US", "flag_2-b.v1"})
        EXPECT_TRUE(StreamingAssets::IsPlainName(good)) << good;
}

TEST_F(CacheTest, AnImageComesBackWithItsSize) {
    EXPECT_EQ(StreamingAssets::LoadImage("Flags", "fr.png"), std::nullopt);
    EXPECT_FALSE(StreamingAssets::SaveImage("Flags", "empty.png", Bitmap{})) << "an empty image is no PNG";
    ASSERT_TRUE(StreamingAssets::SaveImage("Flags", "fr.png", Bitmap::Filled(4, 3, 0, 35, 149, 255)));
    std::optional<Bitmap> back = StreamingAssets::LoadImage("Flags", "fr.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(back->height, 3);
    // PNG is lossless, so the pixels can be compared exactly.
    EXPECT_EQ(back->pixels, Bitmap::Filled(4, 3, 0, 35, 149, 255).pixels) << "the pixels come back as they were";
}

class HostedServicesTest : public GameSceneTest {};

TEST_F(HostedServicesTest, EventsSentBeforeSetUpReachTheRealClientInOrder) {
    struct Recorder final : IAttribution {
        std::vector<std::string>* seen;
        explicit Recorder(std::vector<std::string>* s) : seen(s) {}
        void LogEvent(std::string_view token) override { seen->emplace_back(token); }
    };
    // No client is set yet: these two events are held back and handed over, in order, once
    // SetAttribution installs one.
    Attribution().LogEvent("first");
    Attribution().LogEvent("second");
    std::vector<std::string> seen;
    SetAttribution(std::make_unique<Recorder>(&seen));
    Attribution().LogEvent("third");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third"}));
    // Only the two early events were recorded as service calls; the third went straight to the
    // Recorder.
    EXPECT_EQ(CountService("Attribution", "LogEvent"), 2u);

    Analytics().LogEvent("play_game", {{"stage", int64_t(3)}, {"mode", std::string("normal")}});
    // The cast holds only as long as no other analytics client has been installed.
    ASSERT_EQ(static_cast<StandInAnalytics&>(Analytics()).queued().size(), 1u);
    auto logged = driver.Events("service_call").back();
    // The parameters are an array of pairs, which keeps stage before mode; a JSON object of this
    // library would sort its keys.
    EXPECT_EQ(logged["parameters"], nlohmann::json::parse(R"([["stage", 3], ["mode", "normal"]])"));
}

TEST_F(HostedServicesTest, RemoteValuesFallBackToDefaultsThenToTheCaller) {
    StandInRemoteConfig config;
    // A number is looked up among activated values first, then among these defaults, and last in
    // the caller's argument.
    config.SetDefaults({{"enable_open_app_ads", false}, {"time_load_open_app_ads", 6.0}});
    config.SetFetchedValue("time_load_open_app_ads", 3.0);
    EXPECT_EQ(config.GetNumber("time_load_open_app_ads", 0), 6) << "fetched values wait for the activation";
    bool fetched = false;
    config.FetchAndActivate([&](bool f) { fetched = f; });
    // The callback has run by the time the call returns, so no frame step is needed.
    EXPECT_TRUE(fetched);
    EXPECT_EQ(config.GetNumber("time_load_open_app_ads", 0), 3);
    // The set default false wins over the caller's true.
    EXPECT_FALSE(config.GetBool("enable_open_app_ads", true));
    EXPECT_EQ(config.GetNumber("missing", 48), 48);
    // A number read as a string has no trailing decimals: 3.0 becomes 3.
    EXPECT_EQ(config.GetString("time_load_open_app_ads", ""), "3");
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"enable_open_app_ads", "time_load_open_app_ads"}));
}

} // namespace
} // namespace lw
