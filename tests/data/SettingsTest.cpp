#include "data/AccountSettings.h"
#include "data/GameSettings.h"

#include "DataTestSupport.h"
#include "platform/Assets.h"

namespace lw {
namespace {

class SettingsTest : public test::DataTest {
protected:
    // The account settings outlive a test, so an admin list set by one would leak into the next
    // without this reload. It runs before the base class takes its own set-up down.
    void TearDown() override {
        AccountSettings::Reload();
        test::DataTest::TearDown();
    }
};

TEST_F(SettingsTest, ShippedSettingsHaveEveryDeveloperSwitchOff) {
    GameSettings::Reload();
    EXPECT_FALSE(GameSettings::OpenMap());
    EXPECT_FALSE(GameSettings::TestService());
    EXPECT_FALSE(GameSettings::FullUpgradeTowerPoint());
    // TestService() is false in a release build whatever the file says, so the raw field is
    // checked as well.
    EXPECT_FALSE(GameSettings::instance().testService);
    AccountSettings::Reload();
    EXPECT_TRUE(AccountSettings::Admins().empty());
    EXPECT_FALSE(AccountSettings::IsAdmin(""));
}

// Each member is judged alone: the string "yes" is no boolean and leaves fullUpgradeTowerPoint at
// false, while openMap beside it is still read. A document that isn't an object gives plain
// defaults.
TEST_F(SettingsTest, SwitchesReadFromJsonAndKeepDefaultsForBadMembers) {
    GameSettings s = GameSettings::FromJson(
        Json::parse(R"({"openMap": true, "fullUpgradeTowerPoint": "yes", "tokenStageRaised": "q1w2e3"})"));
    EXPECT_TRUE(s.openMap);
    EXPECT_FALSE(s.fullUpgradeTowerPoint);
    EXPECT_FALSE(s.testService);
    EXPECT_EQ(s.tokenStageRaised, "q1w2e3");
    EXPECT_FALSE(GameSettings::FromJson(Json::array()).openMap);
}

TEST_F(SettingsTest, TestServiceIsHonouredOnlyInDeveloperBuilds) {
    GameSettings s;
    s.testService = true;
    GameSettings::SetInstance(s);
    SetOnlineServices(nullptr);
#ifdef NDEBUG
    EXPECT_FALSE(GameSettings::TestService());
    EXPECT_FALSE(OnlineServices().IsSignInService());
    EXPECT_FALSE(OnlineServices().GetUser().has_value());
#else
    EXPECT_TRUE(GameSettings::TestService());
    EXPECT_TRUE(OnlineServices().IsSignInService());
    EXPECT_TRUE(OnlineServices().GetUser().has_value());
#endif
}

TEST_F(SettingsTest, AdminsComeFromTheAccountSettingsList) {
    AccountSettings::SetInstance(AccountSettings::FromJson(Json::parse(R"({"admins": ["g1234", "g99"]})")));
    EXPECT_TRUE(AccountSettings::IsAdmin("g99"));
    // Ids match as a whole: g9 is only the start of g99.
    EXPECT_FALSE(AccountSettings::IsAdmin("g9"));
    // Unlike the switches, the admin list is all or nothing. The number 5 makes it invalid, so g1
    // is no admin either.
    AccountSettings::SetInstance(AccountSettings::FromJson(Json::parse(R"({"admins": ["g1", 5]})")));
    EXPECT_TRUE(AccountSettings::Admins().empty());
}

TEST_F(SettingsTest, MissingAssetsGiveDefaults) {
    Assets::SetRoot("/nonexistent-asset-root");
    GameSettings::Reload();
    AccountSettings::Reload();
    EXPECT_FALSE(GameSettings::OpenMap());
    EXPECT_TRUE(AccountSettings::Admins().empty());
    // The root has to change again before TearDown, whose Reload would otherwise read from the
    // missing folder.
    Assets::SetRoot("");
}

TEST_F(SettingsTest, StandInsRecordTheirCalls) {
    SetOnlineServices(nullptr);
    SetShellServices(nullptr);
    OnlineServices().AttributionLogEvent("abc123");
    ShellServices().PushNoticeNotEnoughCrystal();
    auto calls = EventLog::OfType("service_call");
    // Fatal on purpose, because the lines below index into the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["call"], "AttributionLogEvent");
    EXPECT_EQ(calls[0]["token"], "abc123");
    EXPECT_EQ(calls[1]["call"], "PushNoticeNotEnoughCrystal");
    EXPECT_EQ(ShellServices().GetText("profile"), "profile");
}

// Texts from the sheets are patterns for the game's own formatter only.
TEST_F(SettingsTest, PatternsReplaceOnlyKnownPlaceholders) {
    struct Case {
        const char* pattern;
        const char* out;
    } cases[] = {
        {"{0} and {1}", "a and b"}, {"{2}", "{2}"}, {"{", "{"},       {"{0", "{0"},
        {"{{0}}", "{a}"},           {"{x}", "{x}"}, {"100%", "100%"}, {"{00001}", "{00001}"},
        {"{1}{0}", "ba"},           {"", ""},
    };
    for (const Case& c : cases) {
        shell.texts["pattern"] = c.pattern;
        EXPECT_EQ(ShellServices().GetTextFormat("pattern", {"a", "b"}), c.out) << c.pattern;
    }
}

} // namespace
} // namespace lw
