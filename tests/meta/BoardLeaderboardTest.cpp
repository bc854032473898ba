/*
 * Runs the leaderboard in the loaded GameMenu scene and checks what a player would see. Publish
 * and Ban seed records under the paths the board reads, OpenMenu loads the scene, OpenLeaderboard
 * opens the board and waits for its loading overlay to go, and Rows and Describe turn the row
 * objects into values to compare. Records have to be seeded before the board is opened, because
 * the rows are built from what that opening reads. The account settings are a shared instance, so
 * the fixture reloads them after every test.
 */
#include "online/PlayerRecordsTestSupport.h"

#include "data/AccountSettings.h"
#include "data/TextIcon.h"
#include "meta/BoardLeaderboard.h"
#include "meta/MetaComponents.h"
#include "meta/PlayerLeaderboardItem.h"
#include "online/Profile.h"
#include "platform/ui/RectTransform.h"
#include "shell/Board_UIs.h"
#include "shell/GameLayout.h"
#include "shell/LanguageManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kPanel = "MenuScreen/Canvas/Boards/BoardLeaderboard/Panel";

// Groups of three digits are split by commas and a single digit is padded to two, so 5 gives "05"
// while 999 stays as it is. The smallest int64 is in the table because it has no positive
// counterpart: formatting it by negating first would overflow.
TEST(LeaderboardValue, DigitGroupsWithAtLeastTwoDigits) {
    const std::pair<int64_t, const char*> cases[] = {
        {1234567, "1,234,567"},
        {5, "05"},
        {0, "00"},
        {999, "999"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PlayerLeaderboardItem::GroupedValue(value), shown);
    }
}

class BoardLeaderboardTest : public PlayerRecordsTest {
protected:
    BoardLeaderboardTest() { RegisterMetaComponents(); }
    // Undoes the admin list that a test may have put in with SetInstance, so the next test starts
    // with the configured one.
    ~BoardLeaderboardTest() override { AccountSettings::Reload(); }

    // Publishes `count` profiles "p1".. with gems falling and crystals
    // rising by position; the player's own takes position `own` (0: none).
    void Publish(int count, int own) {
        for (int i = 1; i <= count; ++i) {
            Profile p;
            // The own profile replaces the numbered one: with `own` at 9 there is no "p9", and the
            // signed-in player's id holds that position instead.
            p.id = i == own ? id : "p" + std::to_string(i);
            p.playerName = "Player " + std::to_string(i);
            // The two values run in opposite directions, so a tab sorted by the wrong field is
            // noticed. With 50 profiles, the first gets 50,000 gems and 10 crystals, the last
            // 1,000 gems and 500 crystals.
            p.gems = 1000 * (count + 1 - i);
            p.crystals = 10 * i;
            p.vipLevel = i % 3;
            // A failed ASSERT in a void helper leaves just the helper, so the calling test still
            // runs on and fails at its own checks.
            ASSERT_TRUE(Seed(Profile::PathOf(p.id), nlohmann::json::parse(p.ToJson().dump())));
        }
    }
    void Ban(const std::string& who) { ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned").Child(who), true)); }

    void OpenMenu() {
        PrepareReturningPlayer(3);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
    }
    void OpenLeaderboard() {
        Board_UIs::Instance()->OpenBoard(BoardLeaderboard::kName);
        // The rows are read after the loading overlay is gone; looking earlier could find the list
        // still unfilled.
        ASSERT_TRUE(Wait([] { return !GameLayout::IsProcessShown(); }));
        driver.Step(2);
    }
    // The shown rows of a tab, top first.
    std::vector<PlayerLeaderboardItem*> Rows(const char* tab) const {
        std::vector<PlayerLeaderboardItem*> rows;
        for (GameObject* c : driver.Find(std::string(kPanel) + "/" + tab + "/List/Viewport/Content")->children())
            if (PlayerLeaderboardItem* item = c->GetComponent<PlayerLeaderboardItem>(); item && c->activeSelf())
                rows.push_back(item);
        // Child order is no substitute for the index: the own row moves to the end of its siblings
        // while it is pinned.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
        return rows;
    }
    // "medalN" or the rank text, then the id and the value shown.
    static std::string Describe(const PlayerLeaderboardItem* row) {
        // A row shows either a medal or a number. The first of 50 reads "arena_medal_1 p1", the
        // gem icon and "50,000"; the last reads its plain rank.
        std::string rank = row->rankIcon.Get()->gameObject()->activeSelf() ? row->rankIcon.Get()->image.Get()->sprite
                                                                           : row->rankText.Get()->text;
        return rank + " " + row->id + " " + row->valueText.Get()->text;
    }
};

TEST_F(BoardLeaderboardTest, TheGemsTabFirstRankedByValueWithTheBannedLeftOut) {
    Publish(50, 9);
    Ban("p2");
    Ban("p30");
    OpenMenu();
    OpenLeaderboard();
    EXPECT_TRUE(Shown(std::string(kPanel) + "/LeaderboardGems"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/LeaderboardCrystals"));
    std::vector<PlayerLeaderboardItem*> rows = Rows("LeaderboardGems");
    // 50 published less the two banned.
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_EQ(Describe(rows[0]), "arena_medal_1 p1 " + TextIcon::gem + " 50,000");
    // p3 has 1000 * (51 - 3) = 48,000 gems and moves up to the second medal: ranks count the rows
    // shown, not the published positions.
    EXPECT_EQ(Describe(rows[1]), "arena_medal_2 p3 " + TextIcon::gem + " 48,000") << "p2 is banned";
    EXPECT_EQ(Describe(rows[47]), "48 p50 " + TextIcon::gem + " 1,000");
    // Starts at 3 since the first three rows carry medals instead of a rank text.
    for (size_t i = 3; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->rankText.Get()->text, std::to_string(i + 1));

    // Of the two banned, just p2 is above position 9, so the own row is rank 8 at index 7.
    PlayerLeaderboardItem* own = rows[7];
    EXPECT_EQ(own->id, id) << "the own profile at position 9, one banned above it";
    EXPECT_TRUE(own->mine);
    // Background 0 marks the own row here, 1 the first place and 4 a plain row below the medals.
    EXPECT_EQ(own->backgroundShown(), 0);
    EXPECT_TRUE(own->borderMineObj.Get()->activeSelf());
    EXPECT_EQ(rows[0]->backgroundShown(), 1);
    EXPECT_EQ(rows[8]->backgroundShown(), 4);
    for (PlayerLeaderboardItem* row : rows)
        EXPECT_FALSE(row->buttonBan.Get()->activeSelf()) << "a player outside the admin list";

    // The crystals tab orders by crystals; opening again shows the gems tab.
    ASSERT_TRUE(driver.Tap(std::string(kPanel) + "/TabCrystals"));
    ASSERT_TRUE(Wait([] { return !GameLayout::IsProcessShown(); }));
    driver.Step();
    EXPECT_FALSE(Shown(std::string(kPanel) + "/LeaderboardGems"));
    // The Rows pointers of the gems tab are replaced, as the crystals tab has its own list.
    // Crystals rise with the position, so p50 leads with 500 and p1 ends with 10.
    rows = Rows("LeaderboardCrystals");
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_EQ(Describe(rows[0]), "arena_medal_1 p50 " + TextIcon::crystal + " 500");
    EXPECT_EQ(Describe(rows[47]), "48 p1 " + TextIcon::crystal + " 10");
    // The selected tab button carries the "panel" sprite and the other one an empty name.
    EXPECT_EQ(driver.FindComponent<ImageUI>(std::string(kPanel) + "/TabCrystals")->image.Get()->sprite, "panel");
    EXPECT_EQ(driver.FindComponent<ImageUI>(std::string(kPanel) + "/TabGems")->image.Get()->sprite, "");

    Board_UIs::Instance()->CloseBoard(BoardLeaderboard::kName);
    driver.Step();
    OpenLeaderboard();
    EXPECT_TRUE(Shown(std::string(kPanel) + "/LeaderboardGems"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/LeaderboardCrystals"));
    // Still 48 and not 96: opening again must not add a second set of rows.
    EXPECT_EQ(Rows("LeaderboardGems").size(), 48u);
}

TEST_F(BoardLeaderboardTest, TheOwnRowStaysInSightWhileTheListScrolls) {
    // 45 rows with the own one second to last, so it lies out of sight until the list is scrolled.
    Publish(45, 44);
    OpenMenu();
    OpenLeaderboard();
    std::vector<PlayerLeaderboardItem*> rows = Rows("LeaderboardGems");
    ASSERT_EQ(rows.size(), 45u);
    PlayerLeaderboardItem* own = rows[43];
    ASSERT_TRUE(own->mine);
    driver.Step();
    EXPECT_TRUE(own->pinned()) << "rank 44 starts below the viewport's bottom";
    RectTransform* rect = own->gameObject()->GetComponent<RectTransform>();
    RectTransform* content = own->gameObject()->parent()->GetComponent<RectTransform>();
    const float viewport = content->gameObject()->parent()->GetComponent<RectTransform>()->rect().height;
    // Row and content offsets add up to the row's place in the viewport, with y negative
    // downwards. The pinned centre sits half a row above the bottom edge, at size / 2 - viewport.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y + content->anchoredPosition.y, own->size * 0.5f - viewport);
    EXPECT_EQ(own->gameObject()->GetSiblingIndex(), int(content->gameObject()->children().size()) - 1);

    // Scrolled down to it, the row goes back to its place and its position among the rows.
    content->anchoredPosition.y = -own->localY - viewport * 0.5f;
    // The new content offset brings the row's centre to -viewport / 2, the middle of the viewport.
    // Pinning is decided anew during a step, so one must pass before the checks.
    driver.Step();
    EXPECT_FALSE(own->pinned());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, own->localY);
    EXPECT_EQ(own->gameObject()->GetSiblingIndex(), own->index);
}

TEST_F(BoardLeaderboardTest, AnAdminSeesBanButtonsAndARefusedBanIsSaid) {
    AccountSettings admins;
    admins.admins = {id};
    // Put in place before the board opens, so the rows are built with the player already an admin.
    AccountSettings::SetInstance(admins);
    Publish(3, 0);
    OpenMenu();
    OpenLeaderboard();
    std::vector<PlayerLeaderboardItem*> rows = Rows("LeaderboardGems");
    ASSERT_EQ(rows.size(), 3u);
    for (PlayerLeaderboardItem* row : rows)
        EXPECT_TRUE(row->buttonBan.Get()->activeSelf());

    // The player is no operator of the cloud: the write is refused and the player told.
    ASSERT_TRUE(driver.Tap(rows[1]->buttonBan.Get()->Path()));
    // rows[1] is p2. The tap asks first, and the write is tried after the Ok.
    ASSERT_TRUE(Wait([&] { return Shown(kConfirm); }));
    EXPECT_EQ(Text(std::string(kConfirm) + "/Panel/Text"), "Ban this account?");
    ASSERT_TRUE(driver.Tap(std::string(kConfirm) + "/Panel/Ok"));
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_canNotConnectToServer"));
    // The refused write left no ban record behind, which the notice alone would not prove.
    EXPECT_TRUE(Peek(CloudPath::Literal("PlayerBanned").Child("p2")).is_null());
}

TEST_F(BoardLeaderboardTest, OddRecordsAreRepairedOrLeftOutAndTheListStillShows) {
    Publish(3, 0);
    ASSERT_TRUE(Seed(Profile::PathOf("text"), {{"id", "text"}, {"playerName", "T"}, {"gems", "lots"}}));
    ASSERT_TRUE(Seed(Profile::PathOf("huge"), {{"id", "huge"}, {"playerName", "H"}, {"gems", 9007199254740993LL}}));
    ASSERT_TRUE(Seed(Profile::PathOf("odd"), 5));
    // There is no "id" field, so the row has to be named after the key "vip". The negative VIP
    // level does not keep the record off the list.
    ASSERT_TRUE(Seed(Profile::PathOf("vip"), {{"playerName", "V"}, {"gems", 10}, {"vipLevel", -7}}));
    OpenMenu();
    OpenLeaderboard();
    std::vector<std::string> shown;
    // The value text starts with the gem icon and a space; cutting gem.size() + 1 characters
    // leaves the number.
    for (const PlayerLeaderboardItem* row : Rows("LeaderboardGems"))
        shown.push_back(row->id + " " + row->valueText.Get()->text.substr(TextIcon::gem.size() + 1));
    // Sorted by text, so this test checks which rows exist and what they show, not their ranking.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"huge " + PlayerLeaderboardItem::GroupedValue(INT32_MAX), "p1 3,000",
                                               "p2 2,000", "p3 1,000", "text 00", "vip 10"}))
        << "a value of the wrong type keeps 0, a 64-bit one is clamped, a record without an id takes its key, and "
           "one that is no profile is left out";
}

TEST_F(BoardLeaderboardTest, NothingPublishedOrOfflineShowsAnEmptyList) {
    OpenMenu();
    OpenLeaderboard();
    EXPECT_TRUE(Rows("LeaderboardGems").empty());
    EXPECT_TRUE(Shown(std::string(kPanel) + "/LeaderboardGems/List/NoData"));
    // An empty store is a normal result: the list shows its "no data" mark and no error notice.
    EXPECT_FALSE(Shown(kNotice));

    // With three profiles stored, the empty list below can come from the lost connection alone.
    Publish(3, 0);
    Board_UIs::Instance()->CloseBoard(BoardLeaderboard::kName);
    GoOffline();
    OpenLeaderboard();
    EXPECT_TRUE(Rows("LeaderboardGems").empty());
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_canNotConnectToServer"));
}

} // namespace
} // namespace lw
