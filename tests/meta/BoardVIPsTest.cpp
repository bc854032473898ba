#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/SavePrefs.h"
#include "data/VIPDatabase.h"
#include "meta/BoardVIPs.h"
#include "platform/Camera.h"
#include "platform/EventLog.h"
#include "platform/ui/Slider.h"

namespace lw {
namespace {

class BoardVIPsTest : public MenuTest {
protected:
    static constexpr const char* kTable = "MenuScreen/Canvas/Boards/BoardVIPs/Panel/Table/";

    void Vips(int level, int points = 0) {
        OpenMenu(8);
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        GameDatas::SetPlayerLevel(level);
        SavePrefs::SetInt("PlayerExpCurrent", points);
        driver.Step();
        OpenBoard("BoardVIPs");
        board = driver.Find(BoardPath("BoardVIPs"))->GetComponent<BoardVIPs>();
        ASSERT_NE(board, nullptr);
        EventLog::ClearCaptured();
    }
    VIPsTable* Table() const { return board->table.Get(); }
    float Bar() const { return Table()->progressSlider->value(); }
    bool NextEmblemEmpty() const { return Table()->nextPreview->gameObjectRenderer.Get() == nullptr; }
    // Pixels of the screen for `units` world units of the UI camera.
    static float Pixels(float units) {
        const Camera* cam = Camera::Find("ui");
        const float unit = cam->ScreenToWorldPoint({1, 0}).x - cam->ScreenToWorldPoint({0, 0}).x;
        return units / unit;
    }

    BoardVIPs* board = nullptr;
};

// The pages around the player's level: a full bar below it, the player's
// points at it, nothing above it; the buttons and the next emblem at the ends.
TEST_F(BoardVIPsTest, PagesShowTheProgressAndTheEnds) {
    Vips(2, 500);
    const int top = GameDatas::maxVIPLevel();
    struct Case {
        int page;
        float bar;
        bool next, previos, claim, grey;
    };
    const Case cases[] = {
        {0, 1.0f, true, false, true, false},
        {1, 1.0f, true, true, true, false},
        {2, 500.0f / float(GameDatas::ExpPlayerForLevel(2)), true, true, true, false},
        {3, 0.0f, true, true, false, true},
        {top, 0.0f, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        board->Setup(c.page);
        EXPECT_EQ(board->levelSelected, c.page);
        EXPECT_FLOAT_EQ(Bar(), c.bar);
        EXPECT_EQ(Shown(BoardPath("BoardVIPs") + "/Panel/Next"), c.next);
        EXPECT_EQ(Shown(BoardPath("BoardVIPs") + "/Panel/Previos"), c.previos);
        EXPECT_EQ(Shown(std::string(kTable) + "Claim"), c.claim);
        EXPECT_EQ(Shown(std::string(kTable) + "ClaimGrey"), c.grey);
        EXPECT_EQ(NextEmblemEmpty(), c.page == top);
    }
    EXPECT_EQ(Text(std::string(kTable) + "Progress/Text").substr(0, 2), "0/");

    // A player at the top level sees its page full; a stored level beyond the
    // definitions shows that page.
    Vips(top + 3);
    EXPECT_EQ(board->levelSelected, top);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_TRUE(NextEmblemEmpty());
}

// A claim checks its own level when it runs and stores its flag before the
// gifts, so a second tap grants nothing; a level not reached grants nothing.
TEST_F(BoardVIPsTest, AClaimGrantsOnceAndOnlyForALevelReached) {
    Vips(1);
    EXPECT_TRUE(board->NoticeActivate());
    const int gems = GameDatas::Gem();
    board->Setup(2);
    Table()->Claim();
    EXPECT_FALSE(ResourcesData::GetVIPDatabase(2)->claimedReward());
    EXPECT_EQ(GameDatas::Gem(), gems);

    board->Setup(1);
    Table()->Claim();
    Table()->Claim();
    EXPECT_TRUE(ResourcesData::GetVIPDatabase(1)->claimedReward());
    int expected = gems;
    for (const GiftPack& pack : ResourcesData::GetVIPDatabase(1)->giftPacks)
        if (pack.gift->name == "Gem")
            expected += pack.count;
    EXPECT_EQ(GameDatas::Gem(), expected);
    EXPECT_EQ(Count("gift_used"), ResourcesData::GetVIPDatabase(1)->giftPacks.size());
    EXPECT_TRUE(Shown(std::string(kTable) + "Claimed"));
    EXPECT_FALSE(Shown(std::string(kTable) + "Claim"));
    // Level 0 has nothing to give but is still unclaimed.
    EXPECT_TRUE(board->NoticeActivate());
    board->Setup(0);
    Table()->Claim();
    EXPECT_FALSE(board->NoticeActivate());
}

// A drag of 0.6 world units to the left shows the next page, to the right
// the previous; a shorter one, or one that starts on a button, does nothing.
TEST_F(BoardVIPsTest, SwipesPageButNotFromTheButtons) {
    Vips(3);
    const Vector2 centre{640, 360};
    const float far = Pixels(0.6f);
    const float near = Pixels(0.3f);
    driver.DragScreen(centre, {centre.x - far, centre.y});
    driver.Step();
    EXPECT_EQ(board->levelSelected, 4);
    driver.DragScreen(centre, {centre.x + far, centre.y});
    driver.Step();
    EXPECT_EQ(board->levelSelected, 3);
    driver.DragScreen(centre, {centre.x - near, centre.y});
    driver.Step();
    EXPECT_EQ(board->levelSelected, 3);

    Vector2 next{};
    ASSERT_TRUE(driver.ScreenPointOf(driver.Find(BoardPath("BoardVIPs") + "/Panel/Next"), next));
    driver.DragScreen(next, {next.x - far, next.y});
    driver.Step();
    EXPECT_EQ(board->levelSelected, 3);
}

// Each level gained opens the notification, set up for the level stored
// then; a rise of two levels opens it twice and ends on the final level.
TEST_F(BoardVIPsTest, EveryLevelGainedOpensTheNotification) {
    Vips(0);
    Board_UIs::Instance()->CloseBoard("BoardVIPs");
    driver.Step();
    GameDatas::SetPlayerExpCurrent(GameDatas::ExpPlayerForLevel(0) + GameDatas::ExpPlayerForLevel(1) + 10);
    driver.Step();
    EXPECT_EQ(GameDatas::playerLevel(), 2);
    const std::string popup = "Popups/Canvas/PopupManager/VipNotification";
    EXPECT_TRUE(Shown(popup));
    auto* notification = driver.Find(popup)->GetComponent<VipNotification>();
    EXPECT_EQ(notification->table->level, 2);
    EXPECT_EQ(Count("popup_opened"), 2u);
}

} // namespace
} // namespace lw
