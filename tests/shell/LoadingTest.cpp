/*
 * Follows a scene change through LoadingManager, from the request over a wait in real time and a
 * progress label that climbs to 100, to the new scene. Each test starts inside a running battle
 * and steps the driver by frames or by real seconds. Between them they cover a stopped game clock,
 * a second request, an unknown scene and a reload.
 */
#include "GameSceneTestSupport.h"

#include "shell/TimeGame.h"

#include <cstdlib>

namespace lw {
namespace {

constexpr const char* kProgress = "LoadingOverlay/Canvas/Cover/Progress";
constexpr const char* kTip = "LoadingOverlay/Canvas/Cover/Tip";

class LoadingTest : public GameSceneTest {
protected:
    // The stage is selected before the battle scene loads, because the scene reads it to show its
    // map.
    LoadingTest() {
        PrepareReturningPlayer(3);
        GameSetup::stageSelect = 2;
        driver.LoadScene("GamePlay");
        driver.Step();
    }

    // The percentage on the label, or -1 without one.
    int Percent() {
        std::string t = Text(kProgress);
        size_t dots = t.find("... ");
        // The order of the two tests matters: back() needs a text that is not empty, and finding
        // the dots proves that.
        if (dots == std::string::npos || t.back() != '%')
            return -1;
        // Skips the four characters of the searched text. In "Loading... 57%" the dots start at 7,
        // so the number is read from 11 and atoi stops at the percent sign.
        return std::atoi(t.c_str() + dots + 4);
    }
};

TEST_F(LoadingTest, TheShownProgressCatchesUpWithTheRealOneThenTheSceneActivates) {
    TimeGame::SetTimeScale(2);
    LoadingManager::LoadScene("GameMenu");
    EXPECT_EQ(TimeGame::TimeScale(), 1) << "a battle left at double speed reaches the menu at 1";
    EXPECT_EQ(Text(kProgress), "Loading...");
    EXPECT_TRUE(Shown("LoadingOverlay/Canvas/Cover"));
    EXPECT_EQ(Text(kTip), LoadingManager::tip());
    EXPECT_NE(LoadingManager::tip().find(" - "), std::string::npos) << "a tower's name and its description";

    driver.AdvanceRealSeconds(1.45);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamePlay");
    EXPECT_EQ(Text(kProgress), "Loading...") << "the wait comes before the load";

    std::vector<int> shown;
    int frames = 0;
    // The frame limit turns a load that hangs into a failed check below instead of an endless
    // loop.
    while (SceneManager::ActiveSceneName() == "GamePlay" && frames < 300) {
        driver.Step();
        ++frames;
        // The scene is asked again because Step may just have changed it, and the next scene has
        // an overlay under the same path.
        if (SceneManager::ActiveSceneName() == "GamePlay" && Percent() >= 0)
            shown.push_back(Percent());
    }
    ASSERT_EQ(SceneManager::ActiveSceneName(), "GameMenu");
    ASSERT_FALSE(shown.empty());
    // At most the frame time per frame: 0 to 100 takes about 0.9 s.
    const int maxStep = int(100 * driver.step() / 0.9f) + 1;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]);
        EXPECT_LE(shown[i] - shown[i - 1], maxStep);
    }
    EXPECT_EQ(shown.back(), 100);
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 100);
    // At 60 frames a second, 0.9 s is 54 frames; the bounds leave a few frames on either side.
    EXPECT_GE(shown.size(), 50u);
    EXPECT_LE(shown.size(), 60u);

    // The menu's overlay starts with the same tip at 100%.
    driver.Step();
    EXPECT_EQ(Text(kProgress), "Loading... 100%");
    EXPECT_EQ(Text(kTip), LoadingManager::tip());
}

TEST_F(LoadingTest, AStoppedGameClockCannotHoldALoad) {
    TimeGame::SetTimeScaleAds(0);
    double gameTime = Time::time();
    LoadingManager::LoadScene("GameMenu");
    EXPECT_TRUE(RunUntilScene("GameMenu", 400));
    // Exact comparison is right here, as a clock that adds nothing keeps the same value.
    EXPECT_EQ(Time::time(), gameTime) << "the game clock stood still all along";
}

TEST_F(LoadingTest, ASecondRequestDuringALoadIsIgnored) {
    LoadingManager::LoadScene("GameMenu");
    driver.Step(10);
    LoadingManager::LoadScene("GameStart");
    EXPECT_TRUE(Logged("while a load is under way"));
    EXPECT_TRUE(RunUntilScene("GameMenu", 400));
    // The further frames would reveal a second request that had been queued rather than dropped.
    driver.Step(200);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameMenu");
    EXPECT_EQ(Count("scene_load_requested"), 1u);
}

TEST_F(LoadingTest, AnUnknownSceneIsLoggedAndNothingHappens) {
    LoadingManager::LoadScene("GameCredits");
    EXPECT_TRUE(Logged("no scene named 'GameCredits'"));
    driver.Step(200);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamePlay");
    // The loader must be free again, since requests made during a load are ignored.
    EXPECT_FALSE(LoadingManager::Instance()->isLoading());
}

TEST_F(LoadingTest, ReloadLoadsTheActiveSceneWithTheSameBattleEntry) {
    LoadingManager::Reload();
    driver.AdvanceRealSeconds(1.6);
    // The scene has the same name before and after, so its unloading is the sign that the reload
    // took place.
    ASSERT_TRUE(driver.RunUntil([&] { return Count("scene_unloaded") == 1; }, 200));
    driver.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GamePlay");
    EXPECT_EQ(GameSetup::stageSelect, 2);
    // The first load also left such an event, hence the last one is read.
    EXPECT_EQ(driver.Events("stage_map_shown").back().value("stage", 0), 2);
}

TEST_F(LoadingTest, TheBattleSceneShowsTheStagesMap) {
    auto shown = driver.Events("stage_map_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].value("stage", 0), 2);
    EXPECT_GT(shown[0].value("roads", 0), 0);
    EXPECT_NE(driver.Find("PlayScreen/Road0"), nullptr);
    EXPECT_EQ(Text("PlayScreen/Canvas/StageName").rfind("2. ", 0), 0u);
    // The tap has to wait until the overlay no longer covers the screen.
    WaitOverlayOpen();
    ASSERT_TRUE(driver.Tap("PlayScreen/Canvas/Back"));
    EXPECT_TRUE(RunUntilScene("GameMenu", 400));
}

} // namespace
} // namespace lw
