/*
 * These tests cover the version check, the ban list, operator and admin rights, and the escaping
 * of player ids into cloud keys. Records are seeded in a test cloud and read through GameVersion
 * and AccountAPI, whose answers arrive by callback, so the helpers step the game until one has
 * come. The fixture signs a player in who is no operator at first; BecomeOperator changes that for
 * tests that need a ban to succeed. Failed reads must stay distinct from empty answers throughout.
 */
#include "CloudTestSupport.h"

#include "data/AccountSettings.h"
#include "online/AccountAPI.h"
#include "online/GameVersion.h"
#include "online/PlayerKey.h"
#include "shell/GameLayout.h"

namespace lw {
namespace {

class VersionAndBansTest : public CloudServicesTest {
protected:
    VersionAndBansTest() {
        id = SignIn();
        UseStore({"operator-1"});
    }
    // One test replaces the shared account settings; reloading keeps its admin list from reaching
    // later tests.
    ~VersionAndBansTest() override { AccountSettings::Reload(); }

    // No value means the read failed, while an empty list means that nobody is banned.
    std::optional<std::vector<std::string>> List() {
        bool done = false;
        std::optional<std::vector<std::string>> got;
        AccountAPI::GetListBanned([&](std::optional<std::vector<std::string>> ids) { done = true, got = ids; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return got;
    }
    bool Banned(const std::string& who) {
        bool done = false, banned = false;
        AccountAPI::IsBanned(who, [&](bool b) { done = true, banned = b; });
        EXPECT_TRUE(Wait([&] { return done; }));
        return banned;
    }
    // Signs this device's player in as an operator.
    void BecomeOperator() { UseStore({"operator-1", id}); }

    std::string id;
};

TEST_F(VersionAndBansTest, TheStartScreenAsksForAnUpdateFromTheCloudRecord) {
    struct Case {
        nlohmann::json stored;
        bool prompt;
    };
    // The app runs 1.4.2.
    const Case cases[] = {{"1.10.0", true},  {"1.4.2", false}, {"1.4", false}, {"1.4.2.0", false},
                          {"1.4.2.1", true}, {nullptr, false}, {1.5, false},   {"v2", false}};
    // Parts compare as numbers, so 1.10.0 is newer than 1.4.2. A missing record, the number 1.5
    // instead of a text, and "v2" give no prompt: an unusable record must not hold players up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        ASSERT_TRUE(Seed(CloudPath::Literal(GameVersion::versionPath), c.stored));
        driver.LoadScene("GameStart");
        // The prompt can be judged only after the check has finished, and the event marks that. It
        // is cleared after each case, or the next wait would end at once on the old one.
        ASSERT_TRUE(Wait([&] { return Count("version_checked") > 0; }));
        EXPECT_EQ(Shown(kConfirm), c.prompt);
        EventLog::ClearCaptured();
    }
}

TEST_F(VersionAndBansTest, TheBoardsReadTheVersionUnderTheOverlayAndCanStopTheRead) {
    ASSERT_TRUE(Seed(CloudPath::Literal("Version/Android"), "1.5"));
    bool done = false;
    std::optional<std::string> got;
    GameVersion::GetVersion([&](std::optional<std::string> v) { done = true, got = v; });
    EXPECT_TRUE(GameLayout::IsProcessShown());
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_FALSE(GameLayout::IsProcessShown());
    EXPECT_EQ(got, "1.5");
    EXPECT_TRUE(GameVersion::IsOutdated(*got));

    done = false;
    GameVersion::GetVersion([&](std::optional<std::string>) { done = true; });
    // After cancelling, the callback must stay silent; the steps give a late answer time to show
    // up.
    GameVersion::CancelProcess();
    driver.Step(60);
    EXPECT_FALSE(done);

    GoOffline();
    GameVersion::GetVersion([&](std::optional<std::string> v) { done = true, got = v; });
    // Offline the answer comes before the call returns, without a value and with no overlay left
    // behind.
    EXPECT_TRUE(done);
    EXPECT_EQ(got, std::nullopt);
    EXPECT_FALSE(GameLayout::IsProcessShown());
}

TEST_F(VersionAndBansTest, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* required;
        bool outdated;
    };
    // The app runs 1.4.2; a part one side lacks counts as 0.
    const Case cases[] = {{"1.4.3", true},   {"1.4.2", false}, {"1.10", true}, {"1.3.99", false}, {"1.4.2.0", false},
                          {"1.4.2.1", true}, {"1.4.0", false}, {"2", false},   {"", false},       {"1..2", false}};
    // "1.10" is newer because 10 is greater than 4, and "1.3.99" is older because the second part
    // decides before the third. A lone number, an empty text and an empty part all count as not
    // outdated.
    for (const Case& c : cases)
        EXPECT_EQ(GameVersion::IsOutdated(c.required), c.outdated) << c.required;
}

TEST_F(VersionAndBansTest, OnlyTrueCountsAsBanned) {
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned/").Child("cheater"), true));
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned/").Child("forgiven"), false));
    // A text is not the boolean true, so this id is neither listed nor reported as banned.
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned/").Child("odd"), "yes"));
    EXPECT_EQ(List(), (std::vector<std::string>{"cheater"}));
    EXPECT_TRUE(Banned("cheater"));
    EXPECT_FALSE(Banned("forgiven"));
    EXPECT_FALSE(Banned("odd"));
    EXPECT_FALSE(Banned("nobody"));

    // An empty id is not banned, at once and without a read.
    int calls = 0;
    // Starts as true, so the callback must have run, and with false, by the time the call returns.
    bool answer = true;
    AccountAPI::IsBanned("", [&](bool b) { ++calls, answer = b; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(calls, 1);
}

TEST_F(VersionAndBansTest, AnEmptyListIsNobodyAndAFailedReadIsNotTakenForOne) {
    EXPECT_EQ(List(), std::vector<std::string>{});
    GoOffline();
    // Taking a failed read for an empty list would let banned players back into the rankings.
    EXPECT_EQ(List(), std::nullopt);
    EXPECT_FALSE(GameLayout::IsProcessShown());
}

TEST_F(VersionAndBansTest, AnOperatorBansOnceAndAPlayerIsRefusedWithANotice) {
    // The player is not an operator yet, so the cloud refuses the write. The overlay must still
    // close, and a notice tells the player.
    AccountAPI::Ban("cheater");
    EXPECT_TRUE(GameLayout::IsProcessShown());
    ASSERT_TRUE(Wait([&] { return !GameLayout::IsProcessShown(); }));
    EXPECT_TRUE(Shown(kNotice)) << "a refused ban is not silent";
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_canNotConnectToServer"));
    EXPECT_EQ(List(), std::vector<std::string>{});

    BecomeOperator();
    // The second ban repeats the first and must leave a single entry.
    for (int i = 0; i < 2; ++i) {
        AccountAPI::Ban("cheater");
        ASSERT_TRUE(Wait([&] { return !GameLayout::IsProcessShown(); }));
    }
    EXPECT_EQ(List(), (std::vector<std::string>{"cheater"}));

    // An empty id writes nothing and shows nothing.
    AccountAPI::Ban("");
    EXPECT_FALSE(GameLayout::IsProcessShown());
}

TEST_F(VersionAndBansTest, ABannedPlayerWritesNothingShared) {
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned/").Child(id), true));
    bool done = false, ok = true;
    // The path is the player's own profile, so the ban is what makes this write fail.
    CloudDatabaseManager::UploadDatabase(CloudPath::Literal("Profile/").Child(id), nlohmann::json{{"x", 1}},
                                         [&](bool r) { done = true, ok = r; });
    ASSERT_TRUE(Wait([&] { return done; }));
    EXPECT_FALSE(ok);
}

TEST_F(VersionAndBansTest, AdminControlsShowOnlyForListedIds) {
    EXPECT_FALSE(AccountAPI::IsAdmin());
    AccountSettings s;
    // The own id comes second, so the whole list has to be searched.
    s.admins = {"someone", id};
    AccountSettings::SetInstance(s);
    EXPECT_TRUE(AccountAPI::IsAdmin());
    GoOffline();
    EXPECT_FALSE(AccountAPI::IsAdmin()) << "no id while offline";
}

TEST_F(VersionAndBansTest, PlayerKeysEscapeOnlyWhatAKeyCannotHold) {
    struct Case {
        const char* id;
        std::optional<std::string> key;
    };
    // A forbidden character becomes a percent sign and its two hex digits: the dot is 0x2E and
    // gives %2E, the tab is 0x09 and gives %09. An empty id has no key.
    const Case cases[] = {{"g12345", "g12345"},     {"a%b", "a%b"}, {"a.b", "a%2Eb"},  {"x/y", "x%2Fy"},
                          {"#$[]", "%23%24%5B%5D"}, {"\t", "%09"},  {"", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerKey::FromId(c.id), c.key) << c.id;
    // An id of 769 characters is too long and yields no key; cutting it short could make two
    // players share one.
    EXPECT_EQ(PlayerKey::FromId(std::string(769, 'a')), std::nullopt);
}

} // namespace
} // namespace lw
