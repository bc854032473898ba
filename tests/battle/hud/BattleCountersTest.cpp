#include "battle/BattleFlowTestSupport.h"

#include "battle/hud/GamePlay_PlusHealthyHandle.h"

namespace lw::test {
namespace {

// A HUD piece of the battle that follows the gold from another object and
// writes what it hears into `heard`; `destroyOnHear` is destroyed by it
// while the gold signal runs.
class GoldFollower final : public Component {
public:
    std::string tag;
    std::vector<std::string>* heard = nullptr;
    ObjectHandle destroyOnHear;

    void Follow() { GamePlay_Data::Instance()->onMoneyChanged.Add<&GoldFollower::OnMoneyChanged>(this); }
    void OnMoneyChanged(int gold) {
        heard->push_back(tag + std::to_string(gold));
        if (GameObject* o = destroyOnHear.Get())
            Destroy(o);
    }
};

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
    GamePlay_Data::Instance()->onMoneyChanged.Add([&](int v) { gold.push_back(v); });
    GamePlay_Data::Instance()->onHealthyChanged.Add([&](int v) { lives.push_back(v); });
    int runOut = 0;
    GamePlay_Data::Instance()->healthyOut.Add([&] { ++runOut; });
    GamePlay_Data::SetMoney(-5);
    EXPECT_EQ(GamePlay_Data::Money(), 0);
    EXPECT_EQ(gold, std::vector<int>{0});
    GamePlay_Data::SetMoney(50);

    GamePlay_Data::SetHealthy(2);
    EXPECT_FALSE(controller()->callEndGame);
    EXPECT_EQ(GamePlay_Data::ChangeHealthy(-3), -2);
    EXPECT_EQ(GamePlay_Data::Healthy(), 0);
    EXPECT_TRUE(controller()->callEndGame);
    EXPECT_EQ(GamePlay_Data::ChangeHealthy(-1), 0);
    GamePlay_Data::SetHealthy(1);
    EXPECT_EQ(lives, (std::vector<int>{2, 0, 0, 1}));
    EXPECT_EQ(runOut, 2) << "every fall to 0 is told; the controller counts the first";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Events("battle_end").size(), 1u);
    EXPECT_EQ(Events("battle_end")[0]["victory"], false);
}

// Gold and lives change by an offset, stop at 0 and say how much they
// changed; a change of nothing still reaches the subscribers and the log.
TEST_F(BattleCountersTest, ChangesAddTheirOffsetAndReportWhatTheyDid) {
    struct Case {
        const char* name;
        int before, offset, stored, reported;
    };
    const Case cases[] = {
        {"earned", 50, 30, 80, 30},
        {"spent", 50, -20, 30, -20},
        {"spent beyond the balance", 50, -80, 0, -50},
        {"nothing", 7, 0, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlay_Data::SetMoney(c.before);
        GamePlay_Data::SetHealthy(c.before);
        std::vector<int> gold, lives;
        const auto g = GamePlay_Data::Instance()->onMoneyChanged.Add([&](int v) { gold.push_back(v); });
        const auto l = GamePlay_Data::Instance()->onHealthyChanged.Add([&](int v) { lives.push_back(v); });
        const size_t goldEvents = Events("gold").size();
        EXPECT_EQ(GamePlay_Data::ChangeMoney(c.offset), c.reported);
        EXPECT_EQ(GamePlay_Data::ChangeHealthy(c.offset), c.reported);
        EXPECT_EQ(GamePlay_Data::Money(), c.stored);
        EXPECT_EQ(GamePlay_Data::Healthy(), c.stored);
        EXPECT_EQ(gold, std::vector<int>{c.stored});
        EXPECT_EQ(lives, std::vector<int>{c.stored});
        ASSERT_EQ(Events("gold").size(), goldEvents + 1);
        EXPECT_EQ(Events("gold").back()["gold"], c.stored);
        GamePlay_Data::Instance()->onMoneyChanged.Remove(g);
        GamePlay_Data::Instance()->onHealthyChanged.Remove(l);
    }
    EXPECT_TRUE(controller()->callEndGame) << "the lives spent beyond what was left";
}

// Subscribers hear the gold in the order they came; one removed or
// destroyed is not called again, even when it goes during the same change.
TEST_F(BattleCountersTest, GoldSubscribersKeepTheirOrderAndAGoneOneIsNeverCalled) {
    const size_t sceneSubscribers = GamePlay_Data::Instance()->onMoneyChanged.Count();
    std::vector<std::string> heard;
    auto follower = [&](const char* tag) {
        GoldFollower* f = CreateObject(std::string("Follower") + tag)->AddComponent<GoldFollower>();
        f->tag = tag;
        f->heard = &heard;
        return f;
    };
    GoldFollower* a = follower("a");
    GoldFollower* c = follower("c");
    GoldFollower* d = follower("d");
    a->Follow();
    const auto b =
        GamePlay_Data::Instance()->onMoneyChanged.Add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    c->Follow();
    d->Follow();
    GamePlay_Data::SetMoney(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "d1"}));

    heard.clear();
    GamePlay_Data::Instance()->onMoneyChanged.Remove(b);
    Destroy(a->gameObject());
    c->destroyOnHear = ObjectHandle(d->gameObject());
    GamePlay_Data::ChangeMoney(1);
    EXPECT_EQ(heard, std::vector<std::string>{"c2"}) << "a destroyed, b removed, d destroyed by c";

    heard.clear();
    driver.Step();
    GamePlay_Data::ChangeMoney(1);
    EXPECT_EQ(heard, std::vector<std::string>{"c3"});
    EXPECT_EQ(GamePlay_Data::Instance()->onMoneyChanged.Count(), sceneSubscribers + 1);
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
