/*
 * Drives the battle's boards in the real scene and checks what they show, pay and ask for. A test
 * brings a board up through the battle itself or directly through Board_UIs, then taps its buttons
 * or calls its methods, and reads back the texts, the gold and what `boards` recorded. Reloading
 * the scene only raises a counter there, so a test can go on with the same scene after a replay.
 * The recorded lists and counters grow through a test, so later checks include the earlier steps
 * unless the test clears them. The table of experience bonuses alone needs no scene.
 */
#include "battle/ControlsTestSupport.h"

#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardHeroExperience.h"
#include "battle/boards/BoardSettingsGamePlay.h"
#include "battle/boards/BoardUpdateTournament.h"
#include "battle/boards/BoardVictory.h"
#include "battle/boards/HeroExperienceItem.h"
#include "battle/hud/StarsDisplay.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "data/EquipmentID.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/GameMenu_Popup.h"
#include "shell/GiftPreviewNormal.h"
#include "shell/LanguageManager.h"

namespace lw::test {
namespace {

class BattleBoardsTest : public ControlsTest {
protected:
    // A wrong path gives a text that names it instead of a null access, so the failed comparison
    // shows which label was not found.
    std::string TextAt(std::string_view path) const {
        Text* t = driver.FindComponent<Text>(path);
        return t ? t->text : "<no text at " + std::string(path) + ">";
    }
    bool Open(std::string_view board) const { return Board_UIs::Instance()->IsBoardOpening(board); }
    // Opens the board directly, past the controller and the recording services. The result is null
    // both when the board does not open and when it has no component of type B.
    template <class B> B* Board(std::string_view name) const {
        GameObject* o = Board_UIs::Instance()->OpenAndReturnBoard(name);
        return o ? o->GetComponent<B>() : nullptr;
    }
    int Count(const char* sound) const { return int(std::count(boards.sounds.begin(), boards.sounds.end(), sound)); }
    static constexpr const char* kPause = "GamePlay/HUD/Boards/BoardSettings/Panel/";
};

// The pause board pays 500 gold per rewarded video, twice per battle; the
// third cannot be asked for, and without a video nothing changes.
TEST_F(BattleBoardsTest, ThePauseBoardPaysTwoVideosAndNoMore) {
    StartPlayable();
    controller()->PauseGame();
    driver.Step();
    ASSERT_TRUE(Open("BoardSettings"));
    EXPECT_EQ(TextAt(std::string(kPause) + "Title"), LanguageManager::GetTextFormat("stage", {"1"}));
    const std::string video = LanguageManager::GetText("watch_video");
    EXPECT_EQ(TextAt(std::string(kPause) + "WatchVideo/Label"), video + " 0/2");

    const int gold = GamePlay_Data::Money();
    // With videoLoaded false, WatchRewardedVideo returns before it runs the callback, so nothing
    // is paid. The tap itself still succeeds, and the label later reads 1/2 after the first paid
    // video, so this try does not use up one of the two.
    boards.videoLoaded = false;
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "WatchVideo"));
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    boards.videoLoaded = true;
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "WatchVideo"));
    EXPECT_EQ(GamePlay_Data::Money(), gold + 500);
    EXPECT_EQ(TextAt(std::string(kPause) + "WatchVideo/Label"), video + " 1/2");
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "WatchVideo"));
    EXPECT_EQ(GamePlay_Data::Money(), gold + 1000);
    EXPECT_EQ(TextAt(std::string(kPause) + "WatchVideo/Label"), video + " 2/2");

    // The button must refuse the third tap, and the direct call to WatchVideo goes round the
    // button: the limit has to hold in the board too, not just in what can be tapped.
    DriveResult third = driver.Tap(std::string(kPause) + "WatchVideo");
    EXPECT_FALSE(third);
    BoardSettingsGamePlay* board = driver.FindComponent<BoardSettingsGamePlay>("GamePlay/HUD/Boards/BoardSettings");
    board->WatchVideo();
    EXPECT_EQ(GamePlay_Data::Money(), gold + 1000);
    EXPECT_EQ(boards.videosShown, 2);

    // The gold pack once, then its button is off.
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "GoldPack"));
    // Two videos at 500 make 1000, and the pack adds 1500, hence 2500 over the starting gold.
    EXPECT_EQ(GamePlay_Data::Money(), gold + 2500);
    EXPECT_FALSE(driver.Tap(std::string(kPause) + "GoldPack"));
    EXPECT_EQ(GamePlay_Data::Money(), gold + 2500);

    // Resume closes the board and lets the battle run again.
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "Resume"));
    EXPECT_FALSE(Open("BoardSettings"));
    EXPECT_FALSE(state()->IsPauseGame());
}

// Replay and quit ask first; with equipment picked up both warn that it
// will be lost. Declining leaves the battle paused under the board.
TEST_F(BattleBoardsTest, ReplayAndQuitAskWithTheirWarnings) {
    StartPlayable();
    controller()->PauseGame();
    driver.Step();
    // The confirmation is declined here, so both questions are recorded in confirmTexts but
    // neither the reload nor the menu load follows.
    boards.confirmOk = false;
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "PlayAgain"));
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "Quit"));
    EXPECT_EQ(boards.confirmTexts, (std::vector<std::string>{LanguageManager::GetText("notice_PlayAgain"),
                                                             LanguageManager::GetText("notice_QuitGamePlay")}));
    EXPECT_EQ(boards.reloads, 0);
    EXPECT_EQ(boards.menuLoads, 0);
    EXPECT_TRUE(Open("BoardSettings"));
    EXPECT_TRUE(state()->IsPauseGame());

    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::andor);
    // One collected piece is enough to replace both questions with the same warning. The two
    // declined questions hold places 0 and 1 in confirmTexts, so the warnings land at 2 and 3.
    GamePlay_EquipmentCollection::AddEquipment(hero, EquipmentRecord{EquipmentID::armor, 1, 1, false});
    boards.confirmOk = true;
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "PlayAgain"));
    EXPECT_EQ(boards.reloads, 1);
    ASSERT_TRUE(driver.Tap(std::string(kPause) + "Quit"));
    EXPECT_EQ(boards.menuLoads, 1);
    const std::string warn = LanguageManager::GetText("notice_MissCollectEquipment");
    EXPECT_EQ(boards.confirmTexts[2], warn);
    EXPECT_EQ(boards.confirmTexts[3], warn);
    // Four questions were asked in all, but only the two accepted ones lead to an interstitial.
    EXPECT_EQ(boards.interstitials, 2);
}

// The victory board of a won battle: the stars appear 1.5, 1.9 and 2.3 s
// after it opens (real time, the battle paused), the rewards at 3 s.
TEST_F(BattleBoardsTest, TheVictoryBoardCountsTheStarsInOnTime) {
    Install({{{kPopper, 2}}});
    StartBattle();
    // Plays the battle through, calling the next wave whenever canCallEnemies() is false. The cap
    // of 3600 steps keeps a battle that never finishes from hanging the test; RunToEnd then has to
    // succeed.
    for (int i = 0; i < 60 * 60 && !controller()->callEndGame; ++i) {
        if (!spawner()->canCallEnemies())
            spawner()->CallNextWave();
        driver.Step();
    }
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(Open("BoardVictory"));
    const double opened = Time::realtime();
    BoardVictory* board = driver.FindComponent<BoardVictory>("GamePlay/HUD/Boards/BoardVictory");
    StarsDisplay* stars = board->starsDisplay.Get();
    EXPECT_EQ(board->star, 3);
    EXPECT_EQ(TextAt("GamePlay/HUD/Boards/BoardVictory/Panel/Stage"), "normal (Stage 1)");
    std::vector<double> shownAt;
    double rewardsAt = -1;
    // Runs half a second past the rewards at 3 s. The inner loop writes one time for each star,
    // even if two appear in the same step, so a star that comes too early shows as a wrong time
    // and not as a missing entry.
    while (Time::realtime() - opened < 3.5) {
        driver.Step();
        while (int(shownAt.size()) < stars->shown())
            shownAt.push_back(Time::realtime() - opened);
        // A negative value means no reward has been seen yet, so only the first step with rewards
        // sets the time.
        if (rewardsAt < 0 && board->rewardsShown() > 0)
            rewardsAt = Time::realtime() - opened;
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[0], 1.5, 0.04);
    EXPECT_NEAR(shownAt[1], 1.9, 0.04);
    EXPECT_NEAR(shownAt[2], 2.3, 0.04);
    EXPECT_NEAR(rewardsAt, 3.0, 0.04);
    EXPECT_EQ(board->rewardsShown(), 2); // the gift and the first three-star clear's
    std::vector<GiftPreviewNormal*> cells;
    driver.Find("GamePlay/HUD/Boards/BoardVictory/Panel/Rewards")->GetComponentsInChildren<GiftPreviewNormal>(cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->requireStar());
    EXPECT_TRUE(cells[1]->requireStar()) << "the three-star clear's gift carries the marker";
    EXPECT_EQ(Count("star"), 3);

    // Replay from the victory board: no experience, the battle again.
    board->PlayAgain();
    EXPECT_EQ(boards.reloads, 1);
}

// Fewer stars show fewer star objects and sounds.
TEST_F(BattleBoardsTest, TheVictoryBoardShowsOnlyTheStarsWon) {
    StartPlayable();
    for (int won : {1, 2}) {
        SCOPED_TRACE(won);
        // The count of star sounds is compared with this round's stars, so the sounds of the round
        // before must go first.
        boards.sounds.clear();
        BoardVictory* board = Board<BoardVictory>("BoardVictory");
        ASSERT_NE(board, nullptr);
        board->Setup(won, {}, {});
        // Waits past 2.3 s, when a third star would appear, so a star too many would be caught as
        // well as one too few.
        driver.AdvanceRealSeconds(3.2);
        EXPECT_EQ(board->starsDisplay.Get()->shown(), won);
        EXPECT_EQ(Count("star"), won);
        Board_UIs::Instance()->CloseBoard("BoardVictory");
    }
}

// The bonus does not grow in line with the stars: at stage 1 on normal, one star gives 210 and
// three give 1260, six times as much. The last two rows, 4740 and 7020, are the gains that the
// tests of the experience board below work with.
TEST(HeroExperience, BonusByStageDifficultyAndStars) {
    struct Case {
        int stage;
        GameLevel level;
        int star, bonus;
    };
    const Case cases[] = {
        {1, GameLevel::normal, 1, 210},
        {1, GameLevel::normal, 3, 1260},
        {5, GameLevel::hard, 3, 4740},
        {20, GameLevel::veryHard, 2, 7020},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardHeroExperience::GetExpBonus(c.stage, c.level, c.star), c.bonus) << c.stage;
}

// Leaving the victory board grants the experience; a gain that crosses into
// the top level still ends in bounded time and offers Continue.
TEST_F(BattleBoardsTest, TheExperienceRowEndsInBoundedTimeAcrossTheLevelCap) {
    StartPlayable();
    GameSetup::stageSelect = 5; // a stage with the hero in the lineup
    GameSetup::gameLevel = GameLevel::hard;
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::andor);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(GameSetup::heroesUsed(), std::vector<HeroID>{HeroID::andor});
    hero->Unlock();
    hero->SetLevel(HeroDatabase::kLevelMax - 1);
    // The hero stands 100 short of the top level, so the 4740 for three stars at stage 5 on hard
    // crosses it with plenty left over.
    GameDatas::SetHeroExpCurrent(HeroID::andor, HeroDatabase::ExpForLevel(HeroDatabase::kLevelMax - 1) - 100);

    BoardVictory* victory = Board<BoardVictory>("BoardVictory");
    victory->Setup(3, {}, {});
    victory->Quit();
    ASSERT_TRUE(Open("BoardHeroExperience"));
    BoardHeroExperience* board = driver.FindComponent<BoardHeroExperience>("GamePlay/HUD/Boards/BoardHeroExperience");
    ASSERT_EQ(board->items.size(), 1u);
    // At the top level the hero's experience reads the level's fixed value,
    // which the bar would have counted towards 20 per frame.
    EXPECT_EQ(hero->level(), HeroDatabase::kLevelMax);
    // At 20 per frame, counting up to more than 1000000 would take over 50000 frames, so the row
    // must not count towards this value.
    EXPECT_GT(hero->exp(), 1000000);
    EXPECT_FALSE(board->buttonContinue.Get()->activeSelf());
    HeroExperienceItem* row = board->items[0].Get();
    // The budget is 110 frames. Counting the whole gain of 4740 at 20 per frame would take 237, so
    // the row has to end once it reaches the top level.
    EXPECT_TRUE(driver.RunUntil([&] { return row->done(); }, 60 + 40 + 10));
    EXPECT_EQ(row->shownLevel(), HeroDatabase::kLevelMax);
    EXPECT_EQ(row->shownExp(), hero->exp());
    EXPECT_EQ(Count("hero_level_up"), 1);
    EXPECT_TRUE(board->buttonContinue.Get()->activeSelf());
    board->Quit();
    EXPECT_EQ(boards.menuLoads, 1);
}

// A gain inside one level counts up 20 per frame; Skip ends it at once.
TEST_F(BattleBoardsTest, SkipEndsTheExperienceRowsAtOnce) {
    StartPlayable();
    GameSetup::stageSelect = 20;
    GameSetup::gameLevel = GameLevel::veryHard;
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::andor);
    hero->Unlock();
    hero->SetLevel(10);
    GameDatas::SetHeroExpCurrent(HeroID::andor, 0);
    BoardHeroExperience* board = Board<BoardHeroExperience>("BoardHeroExperience");
    // Two stars at stage 20 on very hard give 7020, which is 351 frames of counting, so the row is
    // still under way after 1.1 s.
    board->Setup(2);
    ASSERT_EQ(board->items.size(), 1u);
    HeroExperienceItem* row = board->items[0].Get();
    driver.AdvanceRealSeconds(1.1);
    EXPECT_FALSE(row->done());
    EXPECT_LT(row->shownExp(), 7020);
    board->Ignore();
    EXPECT_TRUE(row->done());
    // Skipping must land on the hero's own level and experience, the same end the full count would
    // reach.
    EXPECT_EQ(row->shownLevel(), hero->level());
    EXPECT_EQ(row->shownExp(), hero->exp());
    // A part of the level's need shows as a part of the bar.
    ASSERT_LT(hero->exp(), hero->expForLevel());
    // Both values are cast to float first; dividing them as integers would give 0 for any part of
    // a level.
    EXPECT_FLOAT_EQ(row->heroProcess.Get()->fill(), float(hero->exp()) / float(hero->expForLevel()));
    EXPECT_TRUE(board->buttonContinue.Get()->activeSelf());
}

// In the battle the introduction boards' buttons only close them, and the
// battle goes on; Andor's board shows Andor without being set up.
TEST_F(BattleBoardsTest, TheIntroductionBoardsOnlyCloseInTheBattle) {
    StartPlayable();
    struct Case {
        const char* board;
        const char* button;
    };
    for (const Case& c : {Case{"BoardIntroducePet", "Panel/Continue"}, Case{"BoardIntroduceHero", "Panel/ViewHero"},
                          Case{"BoardIntroduceAndor", "Panel/ViewHero"}}) {
        SCOPED_TRACE(c.board);
        // Opening through the controller also pauses the battle, which the check two lines down
        // relies on; the Board helper does not go this way.
        ASSERT_NE(controller()->OpenBoard(c.board), nullptr);
        driver.Step();
        EXPECT_TRUE(state()->IsPauseGame());
        if (std::string(c.board) == "BoardIntroduceAndor") {
            EXPECT_EQ(TextAt("GamePlay/HUD/Boards/BoardIntroduceAndor/Panel/Title"),
                      ResourcesData::GetHeroDatabase(HeroID::andor)->heroName());
        }
        auto tapped = driver.Tap(std::string("GamePlay/HUD/Boards/") + c.board + "/" + c.button);
        ASSERT_TRUE(tapped) << tapped.message;
        EXPECT_FALSE(Open(c.board));
        // Closing the board must lift the pause, which also lets the next round start from a
        // running battle.
        EXPECT_FALSE(state()->IsPauseGame());
    }
}

// The defeat board offers a locked hero from stage 10 on, and its quit at
// stage 7 also queues the beginner offer.
TEST_F(BattleBoardsTest, TheDefeatBoardsOffers) {
    StartPlayable();
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID::andor);
    struct Case {
        int stage;
        bool unlocked;
        bool offered;
    };
    // Stage 9 lies just below the limit and 10 is the first with an offer; at 12 the hero is
    // already unlocked, so there is nothing to offer. Unlocking lasts for the rest of the test, so
    // that case has to come last.
    for (Case c : {Case{9, false, false}, Case{10, false, true}, Case{12, true, false}}) {
        SCOPED_TRACE(c.stage);
        GameSetup::stageSelect = c.stage;
        if (c.unlocked)
            hero->Unlock();
        ASSERT_EQ(hero->unlocked(), c.unlocked);
        BoardDefeat* board = Board<BoardDefeat>("BoardDefeat");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->heroObj.Get()->activeSelf(), c.offered);
        EXPECT_EQ(TextAt("GamePlay/HUD/Boards/BoardDefeat/Panel/Stage"),
                  "normal (Stage " + std::to_string(c.stage) + ")");
        if (c.offered) {
            EXPECT_EQ(board->heroDatabase, hero);
        }
        Board_UIs::Instance()->CloseBoard("BoardDefeat");
    }

    GameSettings settings;
    settings.linkCommunity = "https://example.org/community";
    GameSettings::SetInstance(settings);
    // popActions is static and outlives the board, so it is emptied before the counts are taken
    // and again at the end, leaving no queued popup to a later test.
    GameMenu_Popup::popActions.clear();
    GameSetup::stageSelect = 7;
    BoardDefeat* board = Board<BoardDefeat>("BoardDefeat");
    // ViewHero leaves for the menu as well: one call queues both popups and loads the menu once.
    board->ViewHero();
    EXPECT_EQ(GameMenu_Popup::popActions.count("show_beginer"), 1u);
    EXPECT_EQ(GameMenu_Popup::popActions.count("view_hero"), 1u);
    EXPECT_EQ(boards.menuLoads, 1);
    board->PlayAgain();
    EXPECT_EQ(boards.reloads, 1);
    EXPECT_EQ(boards.interstitials, 1);
    board->GoToGroup();
    EXPECT_EQ(Events("link_opened").size(), 1u);
    GameMenu_Popup::popActions.clear();
}

// A tournament whose upload never answers shows the failure after the
// bounded wait, with the wave and the time played.
TEST_F(BattleBoardsTest, TheResultBoardShowsAFailureWhenTheCloudNeverAnswers) {
    // The mode is set before the battle is installed and started, so that it runs as a tournament
    // from its first step.
    GameSetup::gameMode = GameMode::tournament;
    boards.holdUpload = true;
    Install({{{kPopper, 1}}});
    StartBattle();
    for (int i = 0; i < 60 * 60 && !controller()->callEndGame; ++i) {
        if (!spawner()->canCallEnemies())
            spawner()->CallNextWave();
        driver.Step();
    }
    ASSERT_TRUE(driver.RunUntil([&] { return !boards.tournamentUploads.empty(); }, 60 * 30));
    // The wait starts once the upload has been sent. One second before the timeout the board must
    // still be closed; the next 1.5 s carry the time half a second past it.
    driver.AdvanceRealSeconds(GamePlay_Controller::kUploadTimeout - 1);
    EXPECT_FALSE(Open("BoardUpdateTournament"));
    driver.AdvanceRealSeconds(1.5);
    ASSERT_TRUE(Open("BoardUpdateTournament"));
    const std::string p = "GamePlay/HUD/Boards/BoardUpdateTournament/Panel/";
    EXPECT_EQ(TextAt(p + "Notice"), "Data update fail");
    EXPECT_EQ(TextAt(p + "Reason"), "The ranking server did not record your result.");
    EXPECT_EQ(TextAt(p + "Wave"), "Wave: 1");
    // rfind with position 0 only matches at the start, so this checks the prefix: hours and
    // minutes are zero, while the seconds may vary with the battle.
    EXPECT_EQ(TextAt(p + "Time").rfind("Time: 00:00:", 0), 0u);

    BoardUpdateTournament* board =
        driver.FindComponent<BoardUpdateTournament>("GamePlay/HUD/Boards/BoardUpdateTournament");
    // The same open board is filled again, so the earlier failure's reason has to be cleared. 3903
    // s is 3600 + 300 + 3, shown as 01:05:03.
    board->Setup(true, 7, 3903);
    EXPECT_EQ(TextAt(p + "Notice"), "Data update sucess");
    EXPECT_EQ(TextAt(p + "Reason"), "");
    EXPECT_EQ(TextAt(p + "Time"), "Time: 01:05:03");
    board->Continue();
    EXPECT_EQ(boards.menuLoads, 1);
    GameSetup::gameMode = GameMode::normal;
}

} // namespace
} // namespace lw::test
