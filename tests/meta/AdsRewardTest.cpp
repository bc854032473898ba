/*
 * Checks the ads reward board: a ladder of three video steps, the reserve box that a video fills,
 * the box's counters, the red dot, and the menu opening the board by itself. Progress is kept in
 * GameDatas, where the tests set it up and read it back, while paths below kBoard show what the
 * player sees. The stored state has to be set before Open, since the board and the box are set up
 * from it. A video then takes a tap on Watch, an answer through ads->Pay and one frame.
 */
#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "meta/AdsRewardBoxReserve.h"
#include "meta/AdsRewardCountdown.h"
#include "meta/AdsRewardReserveProcess.h"
#include "meta/BoardAdsReward.h"

namespace lw {
namespace {

// The board component sits on this object itself; the steps and the box are below its Panel, which
// Path adds.
constexpr const char* kBoard = "MenuScreen/Canvas/Boards/BoardAdsReward";

class AdsRewardTest : public MenuTest {
protected:
    // Gems and crystals start at zero, so the tests can compare payouts as plain totals.
    AdsRewardTest() {
        OpenMenu();
        GameDatas::SetGem(0);
        GameDatas::SetCrystal(0);
    }
    std::string Path(const std::string& inPanel) const { return std::string(kBoard) + "/Panel/" + inPanel; }
    AdsRewardBoxReserve* Box() const { return driver.FindComponent<AdsRewardBoxReserve>(Path("Box")); }
    // Opens the board and lets the box's counters finish counting.
    void Open() {
        OpenBoard("BoardAdsReward");
        // The pause runs in real seconds and the counting in frames. From 0 to 500 in steps of 25
        // takes 20 frames, so 40 are enough to reach the floor values.
        driver.AdvanceRealSeconds(AdsRewardReserveProcess::kPauseSeconds + 0.1);
        driver.Step(40);
    }
    void Tap(const std::string& inPanel) {
        auto tapped = driver.Tap(Path(inPanel));
        ASSERT_TRUE(tapped) << tapped.message;
    }
    // The tap only asks for the video; the reward comes when Pay answers it, and the frame after
    // that lets the board show the new state.
    void WatchStep(int step) {
        Tap("Step" + std::to_string(step) + "/Watch");
        ads->Pay();
        driver.Step();
    }
    // Entry 0 belongs to step 1, so {false, true, false} means that only step 2 offers its video.
    std::vector<bool> WatchShown() const {
        std::vector<bool> shown;
        for (int i = 1; i <= 3; ++i)
            shown.push_back(Shown(Path("Step" + std::to_string(i) + "/Watch")));
        return shown;
    }
};

// A box no video has filled shows its floor but offers and pays nothing.
TEST_F(AdsRewardTest, AFreshBoxShowsItsFloorAndCannotBeTaken) {
    Open();
    EXPECT_EQ(Text(Path("Box/Gem/Count")), "500/1000");
    EXPECT_EQ(Text(Path("Box/Crystal/Count")), "350/600");
    EXPECT_FALSE(Shown(Path("Box/Take")));
    // Called directly because the Take button is hidden: the method itself has to refuse an
    // unfilled box.
    Box()->GetReward();
    EXPECT_EQ(GameDatas::Gem(), 0);
    EXPECT_EQ(GameDatas::Crystal(), 0);
    EXPECT_EQ(WatchShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(AdsRewardTest, OneVideoPaysItsStepAndFillsTheBoxToItsCaps) {
    Open();
    // Cleared after the opening, so the events counted below come from the video alone.
    EventLog::ClearCaptured();
    WatchStep(1);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), 1000) << "the floor of 500, and 500 more";
    EXPECT_EQ(GameDatas::adsRewardCrystalStore(), 600) << "350 and 250, capped at 600";
    EXPECT_EQ(GameDatas::Gem(), 20) << "the step's own pack";
    EXPECT_EQ(GameDatas::indexAdsReward(), 2);
    EXPECT_EQ(WatchShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Shown(Path("Step1/Watched")));
    EXPECT_TRUE(Shown(Path("Box/Take")));
    EXPECT_TRUE(Box()->full());
    EXPECT_TRUE(Shown(Path("Box/Full")));
    const auto used = driver.Events("gift_used");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["source"], "ads_reward");
    size_t watchEvents = 0;
    // Each match adds 1, as a bool converts to 1. An event without a name falls back to an empty
    // text, and the placement is searched in the whole dumped event, so its field does not matter.
    for (const auto& e : driver.Events("service_call"))
        watchEvents +=
            e.value("name", "") == "watch_video_reward" && e.dump().find("ads_reward_video") != std::string::npos;
    EXPECT_EQ(watchEvents, 1u);

    // A second answer for the same video, or a late one for a step that is
    // no longer current, pays nothing more.
    ads->Pay();
    // Runs the callback of the first video once more while step 2 is current, as a late answer
    // would.
    ads->rewards.front()();
    EXPECT_EQ(GameDatas::Gem(), 20);
    EXPECT_EQ(GameDatas::indexAdsReward(), 2);

    // Taking the box pays what it stores, once, however fast the taps come.
    Tap("Box/Take");
    // The tap has already emptied the store, so this second call must add nothing: 20 gems from
    // the step and 1000 from the box make 1020.
    Box()->GetReward();
    EXPECT_EQ(GameDatas::Gem(), 1020);
    EXPECT_EQ(GameDatas::Crystal(), 600);
    EXPECT_EQ(GameDatas::adsRewardGemStore(), 0);
    // Taking the box also clears its expiry time, so it no longer counts as a full box that is
    // waiting.
    EXPECT_TRUE(GameDatas::timeLifeReserveBox().IsDefault());
    EXPECT_FALSE(Shown(Path("Box/Take")));
}

TEST_F(AdsRewardTest, TheThirdVideoLocksTheLadderForFiveHours) {
    // Set before the opening, so that step 3 is the one that offers its video.
    GameDatas::SetIndexAdsReward(3);
    Open();
    const DateTime now = DateTime::Now();
    WatchStep(3);
    // The ladder wraps to step 1 at once, but the stored time keeps all three steps closed until
    // the lock ends.
    EXPECT_EQ(GameDatas::indexAdsReward(), 1);
    // Both times are turned to universal time before subtracting, so a zone offset cannot slip
    // into the 5 hours.
    const int64_t locked = GameDatas::timeAdsReward().ToUniversalTime().ticks() - now.ToUniversalTime().ticks();
    EXPECT_EQ(locked, 5 * DateTime::TicksPerHour);
    EXPECT_EQ(WatchShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Text(Path("Reset")), LanguageManager::GetText("reset") + ": 05:00:00");
    EXPECT_FALSE(driver.FindComponent<BoardAdsReward>(kBoard)->NoticeActivate()) << "no red dot while locked";
    driver.AdvanceSeconds(3);
    EXPECT_EQ(Text(Path("Reset")), LanguageManager::GetText("reset") + ": 04:59:57");
}

TEST_F(AdsRewardTest, TheRedDotNeedsAnUnlockedLadderAndALoadedVideo) {
    auto* board = driver.FindComponent<BoardAdsReward>(kBoard);
    EXPECT_TRUE(board->NoticeActivate());
    ads->loaded = false;
    EXPECT_FALSE(board->NoticeActivate());
    // The video is loaded again, so in the last check only the lock, one minute ahead, can turn
    // the dot off.
    ads->loaded = true;
    GameDatas::SetTimeAdsReward(DateTime::Now().AddMinutes(1));
    EXPECT_FALSE(board->NoticeActivate());
}

// A box left full past its two days is emptied when it is next set up.
TEST_F(AdsRewardTest, ABoxFullForTwoDaysIsEmptied) {
    struct Case {
        double hoursSinceFull;
        bool emptied;
    };
    for (const Case& c : {Case{47.9, false}, Case{48.1, true}}) {
        SCOPED_TRACE(c.hoursSinceFull);
        GameDatas::SetAdsRewardGemStore(1000);
        GameDatas::SetAdsRewardCrystalStore(600);
        // The stored time is when the full box expires, 48 h after it was filled. 47.9 h gives an
        // expiry 0.1 h ahead and the box stays; 48.1 h gives one 0.1 h ago and it is emptied.
        GameDatas::SetTimeLifeReserveBox(DateTime::Now().AddHours(48 - c.hoursSinceFull));
        Open();
        EXPECT_EQ(GameDatas::adsRewardGemStore() == 0, c.emptied);
        EXPECT_EQ(Shown(Path("Box/Take")), !c.emptied);
        EXPECT_EQ(Shown(Path("Box/Full")), !c.emptied);
        // Closed so that the next case's Open sets the box up again from the new values.
        Board_UIs::Instance()->CloseBoard("BoardAdsReward");
    }
}

// The counters count: a 1 s pause, then a twentieth of the way per frame.
TEST_F(AdsRewardTest, TheCounterStepsAfterASecondsPause) {
    Open();
    auto* counter = driver.FindComponent<AdsRewardReserveProcess>(Path("Box/Gem"));
    struct Case {
        int from, to, step;
    };
    // A step is a twentieth of the distance, rounded down but at least 1: 1000 / 20 is 50, 30 / 20
    // is 1, and 500 / 20 is 25, here counting downwards.
    for (const Case& c : {Case{0, 1000, 50}, Case{0, 30, 1}, Case{1000, 500, 25}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Counting starts from oldValue, so it has to be set before SetValue.
        counter->oldValue = c.from;
        counter->SetValue(c.to, 1000);
        driver.Step();
        EXPECT_EQ(counter->shown(), c.from);
        driver.AdvanceRealSeconds(AdsRewardReserveProcess::kPauseSeconds);
        std::vector<int> steps;
        // The longest case, 0 to 30 in steps of 1, needs 30 frames; the limit of 40 ends the loop
        // if the counter never arrives.
        for (int frame = 0; frame < 40 && counter->shown() != c.to; ++frame) {
            const int before = counter->shown();
            driver.Step();
            steps.push_back(std::abs(counter->shown() - before));
        }
        EXPECT_EQ(counter->shown(), c.to);
        ASSERT_FALSE(steps.empty());
        // The last step is left out, because it only has to land on the target.
        for (size_t i = 0; i + 1 < steps.size(); ++i)
            EXPECT_EQ(steps[i], c.step) << "frame " << i;
        EXPECT_EQ(Text(Path("Box/Gem/Count")), std::to_string(c.to) + "/1000");
    }
}

// The menu opens the board by itself, at most every 6 hours, while a full box waits.
TEST_F(AdsRewardTest, TheMenuStartOpensTheBoardWhileAFullBoxWaits) {
    struct Case {
        const char* name;
        double boxEndsInHours;
        double lastPopHoursAgo;
        bool opens;
    };
    const Case cases[] = {
        {"a full box, never popped", 10, 100, true},
        {"popped 2 hours ago", 10, 2, false},
        {"the box expired", -1, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDatas::SetTimeLifeReserveBox(DateTime::Now().AddHours(c.boxEndsInHours));
        // The stored time is when the board may next open by itself, 6 h after the last time.
        // Opened 2 h ago gives 4 h ahead, so it stays shut; 100 h ago gives a time long past.
        GameDatas::SetTimePopReserveBox(DateTime::Now().AddHours(6 - c.lastPopHoursAgo));
        // Cleared before the load, so that openings from the previous case are not counted.
        EventLog::ClearCaptured();
        driver.LoadScene("GameMenu");
        driver.Step(2);
        const std::vector<std::string> opened = BoardsOpened();
        EXPECT_EQ(std::count(opened.begin(), opened.end(), "BoardAdsReward"), c.opens ? 1 : 0);
    }
}

} // namespace
} // namespace lw
