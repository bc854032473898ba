/*
 * Drives DocumentRemoteConfig through fetches from canned HTTP answers and local files, then
 * checks what the game reads through StartConfig. The path under test runs from defaults, through
 * the values kept on disk, to the values of a fetched document. Each config made in one test
 * shares the same kept file, so a second config stands for the next run of the game. Answers
 * arrive on later frames, so a fetch has to be stepped by the driver before its values can be
 * read. The last two tests hand a config to SetRemoteConfig and check the limits applied between
 * the raw value and the game.
 */
#include "ServicesTestSupport.h"

#include "data/IOnlineServices.h"
#include "online/GameOnlineServices.h"
#include "platform/services/DocumentRemoteConfig.h"

#include <cmath>
#include <limits>

namespace lw::test {
namespace {

constexpr const char* kUrl = "https://config.lanewarden.example/remote.json";

class RemoteConfigTest : public ServicesTest {
protected:
    // Lies in the test's own data folder, which the fixture empties first: the first config of a
    // test finds nothing kept, and a later one finds what an earlier fetch activated.
    std::string kept() const { return dataDir + "/RemoteConfig/activated.json"; }

    // The source is either a URL or a file path. Defaults are set here without a fetch, so a test
    // can read the defaults or the kept values straight away.
    std::unique_ptr<DocumentRemoteConfig> Make(std::string source = kUrl) {
        auto config = std::make_unique<DocumentRemoteConfig>(std::move(source), kept());
        config->SetDefaults(StartConfig::Defaults());
        return config;
    }

    // Fetches and steps until the answer; returns it (none: no answer).
    std::optional<bool> Fetch(IRemoteConfig& config) {
        // Stays empty until the callback runs, which keeps "no answer within the limit" apart from
        // an answer of false.
        std::optional<bool> answer;
        config.FetchAndActivate([&](bool fetched) { answer = fetched; });
        EXPECT_FALSE(answer.has_value()) << "never answers inside the call";
        driver.RunUntil([&] { return answer.has_value(); }, 10);
        return answer;
    }

    // Clears the earlier answers first, so one test can serve several documents in turn for the
    // same URL.
    void Serve(std::string body, int status = 200) {
        http->ClearResponses();
        http->AddResponse(kUrl, HeadlessHttpClient::Canned(status, std::move(body)));
    }
};

TEST_F(RemoteConfigTest, RemoteValuesOverrideTheDefaultsAndMissingKeysKeepThem) {
    auto config = Make();
    // The fallback of -1 differs from the default, so reading 48 shows that the default was found
    // and not the caller's fallback. The flag below is asked with the opposite fallback for the
    // same reason.
    EXPECT_EQ(config->GetNumber("time_out_interstitial", -1), 48);
    EXPECT_FALSE(config->GetBool("enable_open_app_ads", true));
    Serve(R"({"time_out_interstitial": 24, "enable_open_app_ads": true, "extra": "text"})");
    EXPECT_EQ(Fetch(*config), true);
    EXPECT_EQ(config->GetNumber("time_out_interstitial", -1), 24);
    EXPECT_TRUE(config->GetBool("enable_open_app_ads", false));
    EXPECT_EQ(config->GetNumber("time_delay_interstitial", -1), 10) << "absent from the document: the default";
    EXPECT_EQ(config->GetNumber("time_load_open_app_ads", -1), 6);
    EXPECT_EQ(config->GetString("extra", ""), "text");
    // The document replaces two known keys and adds "extra": five keys with defaults plus one new
    // key make 6.
    EXPECT_EQ(config->Keys().size(), 6u);
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].timeoutSeconds, DocumentRemoteConfig::kTimeoutSeconds) << "every fetch is bounded";
}

TEST_F(RemoteConfigTest, AnOfflineStartUsesTheValuesLastActivated) {
    {
        // The inner scope destroys the first config before the next is made, so the values read
        // afterwards can have come only from the kept file.
        auto config = Make();
        Serve(R"({"reduce_price_unlock_hero": 25, "time_delay_interstitial": 3})");
        ASSERT_EQ(Fetch(*config), true);
    }
    http->ClearResponses(); // offline from here on
    auto next = Make();
    EXPECT_EQ(next->GetNumber("reduce_price_unlock_hero", -1), 25) << "read before any fetch";
    EXPECT_EQ(Fetch(*next), false);
    EXPECT_EQ(next->GetNumber("reduce_price_unlock_hero", -1), 25);
    EXPECT_EQ(next->GetNumber("time_delay_interstitial", -1), 3);
    EXPECT_EQ(next->GetNumber("time_out_interstitial", -1), 48);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheActiveValuesAsTheyWere) {
    auto config = Make();
    Serve(R"({"time_out_interstitial": 12})");
    ASSERT_EQ(Fetch(*config), true);
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    // The first body is a valid document, so its status of 500 is the one ground for refusing it;
    // if it were adopted, the value would read 1 instead of 12. The last body is one byte over the
    // size limit. The loop reuses one config, so 12 must survive each failure in turn.
    for (const Case& c : {Case{"server error", R"({"time_out_interstitial": 1})", 500}, Case{"not JSON", "<html>", 200},
                          Case{"not an object", "[1, 2]", 200},
                          Case{"too large", std::string(DocumentRemoteConfig::kMaxDocumentBytes + 1, ' '), 200}}) {
        Serve(c.body, c.status);
        EXPECT_EQ(Fetch(*config), false) << c.what;
        EXPECT_EQ(config->GetNumber("time_out_interstitial", -1), 12) << c.what;
    }
    http->ClearResponses();
    EXPECT_EQ(Fetch(*config), false) << "no network";
    EXPECT_EQ(config->GetNumber("time_out_interstitial", -1), 12);
    // A new config reads the kept file, which shows that the failed fetches changed neither the
    // values in memory nor those on disk.
    auto restarted = Make();
    EXPECT_EQ(restarted->GetNumber("time_out_interstitial", -1), 12) << "the kept values are the last good ones";
}

TEST_F(RemoteConfigTest, ALocalFileServesTheDocumentAndAMissingOneFails) {
    std::string file = dataDir + "/remote.json";
    WriteFile(file, R"({"time_load_open_app_ads": 2, "enable_open_app_ads": true})");
    auto config = Make(file);
    EXPECT_EQ(Fetch(*config), true);
    EXPECT_EQ(config->GetNumber("time_load_open_app_ads", -1), 2);
    // Uses the same kept file as the config above, so the 2 activated there outranks the default
    // of 6 even though this source does not exist.
    auto missing = Make(dataDir + "/none.json");
    EXPECT_EQ(Fetch(*missing), false);
    EXPECT_EQ(missing->GetNumber("time_load_open_app_ads", -1), 2) << "the values kept by the earlier fetch hold";
    // An empty source still answers false through the callback on a later frame; Fetch checks
    // both.
    auto none = Make("");
    EXPECT_EQ(Fetch(*none), false);
}

TEST_F(RemoteConfigTest, AnUnreadableKeptFileIsIgnored) {
    // Must be written before Make, because the kept file is read without waiting for a fetch.
    WriteFile(kept(), "{broken");
    auto config = Make();
    EXPECT_EQ(config->GetNumber("time_out_interstitial", -1), 48);
    EXPECT_TRUE(Logged("unreadable"));
}

TEST_F(RemoteConfigTest, TheLoaderClampsRemoteValuesBeforeTheGameUsesThem) {
    struct Case {
        RemoteConfigID id;
        RemoteValue remote;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers out of range are moved to the nearest bound: 150 becomes 100, -20 becomes 0, while
    // 25 and 72 pass unchanged. Values that are no usable number take a fixed result for their key
    // instead: NaN gives 0 for the price but 6 for the app-open load time, and the text "lots"
    // gives 0.
    for (const Case& c :
         {Case{RemoteConfigID::reduce_price_unlock_hero, 25.0, 25},
          Case{RemoteConfigID::reduce_price_unlock_hero, 150.0, 100},
          Case{RemoteConfigID::reduce_price_unlock_hero, -20.0, 0},
          Case{RemoteConfigID::reduce_price_unlock_hero, nan, 0},
          Case{RemoteConfigID::reduce_price_unlock_hero, std::string("lots"), 0},
          Case{RemoteConfigID::time_out_interstitial, -5.0, 0}, Case{RemoteConfigID::time_out_interstitial, 72.0, 72},
          Case{RemoteConfigID::time_delay_interstitial, -1.0, 0}, Case{RemoteConfigID::time_load_open_app_ads, -3.0, 0},
          Case{RemoteConfigID::time_load_open_app_ads, nan, 6}}) {
        // A new config for each case keeps one case's value from reaching the next. The fetch
        // comes before the move, since SetRemoteConfig takes over the pointer and leaves this
        // variable empty.
        auto config = std::make_unique<StandInRemoteConfig>();
        config->SetDefaults(StartConfig::Defaults());
        config->SetFetchedValue(std::string(StartConfig::Key(c.id)), c.remote);
        config->FetchAndActivate(nullptr);
        SetRemoteConfig(std::move(config));
        EXPECT_EQ(StartConfig::Value(c.id), c.expected) << StartConfig::Key(c.id);
    }
}

TEST_F(RemoteConfigTest, TheStartSceneLoaderCopiesTheCheckedValuesToTheirHolders) {
    auto config = Make();
    // One value above its range, one below and one inside: the holders must end up with 100, 0 and
    // 4.
    Serve(R"({"reduce_price_unlock_hero": 140, "time_out_interstitial": -2, "time_delay_interstitial": 4})");
    SetRemoteConfig(std::move(config));
    GameObject* o = CreateObject("Loader");
    o->AddComponent<StartConfig>();
    // Adding the component does not finish the load. The holders may be read only once this flag
    // turns true, some frames later.
    EXPECT_FALSE(StartConfig::loaded);
    ASSERT_TRUE(driver.RunUntil([] { return StartConfig::loaded; }, 10));
    EXPECT_EQ(ConfigValues::percentageReducePriceUnlockHero, 100.f);
    EXPECT_EQ(InterstitialSettings::TimeOutShowAds, 0);
    EXPECT_EQ(InterstitialSettings::TimeDelayShowAds, 4);
    ASSERT_EQ(driver.Events("remote_config_loaded").size(), 1u);
    // The fallback is false, so an event without the field fails the check as well.
    EXPECT_TRUE(driver.Events("remote_config_loaded")[0].value("fetched", false));
}

} // namespace
} // namespace lw::test
