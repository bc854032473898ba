#include "battle/BattleFlowTestSupport.h"

#include "battle/hud/GamePlay_PlusHealthyHandle.h"

namespace lw::test {
namespace {

class BattleCountersTest : public BattleFlowTest {
protected:
    void SetUp() override {
        Install({{{kSitter, 1}}});
        StartBattle();
        driver.Step(2);
    }
};

// Gold and lives never go below 0; the callbacks see the stored value; lives
// at 0 start the defeat once, and later changes still count.
TEST_F(BattleCountersTest, GoldAndLivesStopAtZeroAndTheLastLifeEndsTheBattleOnce) {
    std::vector<int> gold, lives;
    GamePlay_Data::AddMoneyChanged([&](int v) { gold.push_back(v); });
    GamePlay_Data::AddHealthyChanged([&](int v) { lives.push_back(v); });
    GamePlay_Data::SetMoney(-5);
    EXPECT_EQ(GamePlay_Data::Money(), 0);
    EXPECT_EQ(gold, std::vector<int>{0});
    GamePlay_Data::SetMoney(50);

    GamePlay_Data::SetHealthy(2);
    EXPECT_FALSE(controller()->callEndGame);
    GamePlay_Data::SetHealthy(GamePlay_Data::Healthy() - 3);
    EXPECT_EQ(GamePlay_Data::Healthy(), 0);
    EXPECT_TRUE(controller()->callEndGame);
    GamePlay_Data::SetHealthy(GamePlay_Data::Healthy() - 1);
    GamePlay_Data::SetHealthy(1);
    EXPECT_EQ(lives, (std::vector<int>{2, 0, 0, 1}));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Events("battle_end").size(), 1u);
    EXPECT_EQ(Events("battle_end")[0]["victory"], false);
}

// The play time counts game time: a pause stops it and double speed counts double.
TEST_F(BattleCountersTest, PlayTimeIsGameTime) {
    const double before = GamePlay_Data::DurationPlay();
    driver.AdvanceRealSeconds(2);
    EXPECT_NEAR(GamePlay_Data::DurationPlay() - before, 2, 0.02);
    state()->SetIsPauseGame(true);
    driver.AdvanceRealSeconds(3);
    EXPECT_NEAR(GamePlay_Data::DurationPlay() - before, 2, 0.02);
    state()->SetIsPauseGame(false);
    state()->SetSpeedGame(2);
    driver.AdvanceRealSeconds(1);
    EXPECT_NEAR(GamePlay_Data::DurationPlay() - before, 4, 0.05);
}

// The extra-life button follows the lives and the ads: shown while a life is
// missing, a video is loaded and offers are left; two videos at most.
TEST_F(BattleCountersTest, ExtraLifeOfferFollowsLivesAdsAndItsCount) {
    GameObject* button = driver.Find("GamePlay/HUD/ButtonPlusHealthy");
    auto* offer = driver.FindComponent<GamePlay_PlusHealthyHandle>("GamePlay");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(button->activeSelf());

    services.videoLoaded = true;
    EventDispatcher::PostEvent(EventID::AdsChanged);
    EXPECT_FALSE(button->activeSelf()) << "full lives";
    GamePlay_Data::SetHealthy(18);
    EXPECT_TRUE(button->activeSelf());
    services.videoLoaded = false;
    EventDispatcher::PostEvent(EventID::AdsChanged);
    EXPECT_FALSE(button->activeSelf()) << "no video loaded";
    services.videoLoaded = true;
    EventDispatcher::PostEvent(EventID::AdsChanged);
    EXPECT_TRUE(button->activeSelf());

    // Cancelled: the battle resumes and nothing is given.
    ASSERT_TRUE(driver.Tap("GamePlay/HUD/ButtonPlusHealthy"));
    EXPECT_EQ(services.confirms, 1);
    EXPECT_EQ(services.videosShown, 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GamePlay_Data::Healthy(), 18);
    EXPECT_FALSE(button->activeSelf()) << "hidden by the offer, shown again only by the next check";

    services.confirmOk = true;
    offer->ShowWatchVideoPushHealthy();
    EXPECT_EQ(GamePlay_Data::Healthy(), 19);
    EXPECT_TRUE(button->activeSelf());
    offer->ShowWatchVideoPushHealthy();
    EXPECT_EQ(GamePlay_Data::Healthy(), 20);
    EXPECT_EQ(offer->countWatchVideo, 0);
    GamePlay_Data::SetHealthy(10);
    EXPECT_FALSE(button->activeSelf()) << "both offers used";
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(GamePlay_UIs::Instance()->ActiveUI());
}

// A stage without a map: the player is told and sent back to the menu, and
// no wave runs (so no battle is won by an empty map).
TEST_F(BattleFlowTest, AStageWithoutAMapGoesBackToTheMenu) {
    Install({{{kSitter, 1}}});
    GameSetup::stageSelect = 7;
    driver.LoadScene(BattleScene::kSceneName);
    driver.AdvanceSeconds(30);
    EXPECT_EQ(services.menuLoads, 1);
    EXPECT_EQ(services.notices, std::vector<std::string>{"comingSoon"});
    EXPECT_TRUE(Events("wave_announced").empty());
    EXPECT_TRUE(Events("battle_end").empty());
    EXPECT_FALSE(controller()->callEndGame);
}

} // namespace
} // namespace lw::test
