/*
 * Checks the tournament board from its opening to the claim, the start of a battle and the notice
 * that introduces it. Most tests run over FakeTournament, which answers the board's questions as
 * the test sets them and records the calls; the cloud tests use the real operations on seeded
 * records instead. An opening checks the server switch, downloads the tab's bundle and needs the
 * cloud's time before it shows a waiting, running or ended period, and a period long enough over
 * is rotated. The chosen tab, the game mode and the source are global state, so the fixtures set
 * and restore them around each test. Bundles must be in place before the board opens, since that
 * is when they are read.
 */
#include "meta/BoardTournament.h"

#include "online/PlayerRecordsTestSupport.h"

#include "data/AccountSettings.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/RewardTournament.h"
#include "data/SavePrefs.h"
#include "data/TextIcon.h"
#include "meta/BoardNoticeRewardTournament.h"
#include "meta/BoardRewardTournament.h"
#include "meta/BoardSelectStageTournament.h"
#include "meta/MetaComponents.h"
#include "meta/PlayerRankItem.h"
#include "meta/TournamentBoardSource.h"
#include "online/GameTournamentSetup.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/EffectManager.h"
#include "shell/GameLayout.h"
#include "shell/HintBoard.h"
#include "shell/LanguageManager.h"
#include "shell/PointerMove.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kTournamentPanel = "MenuScreen/Canvas/Boards/BoardTournament/Panel";
constexpr const char* kTournamentNotice = "Popups/Canvas/PopupManager/BoardNoticeRewardTournament";
constexpr const char* kTournamentRewards = "Popups/Canvas/PopupManager/BoardRewardTournament";

// The fixed present of the fake cloud. Periods are given as offsets from it, so countdown texts
// can be compared to the second whatever the day the tests run.
const DateTime kTournamentBoardNow = *DateTime::FromDate(2026, 12, 28, 12, 0, 0);

DateTime TournamentMinutes(int64_t fromNow) {
    // Negative minutes lie in the past: -31 is a moment 31 minutes before the fixed present.
    return kTournamentBoardNow.AddTicks(fromNow * DateTime::TicksPerMinute);
}

// The cloud as the test says, answering at once unless held.
class FakeTournament final : public ITournamentBoardSource {
public:
    // The answer to CheckServer. False makes the board close with the maintenance notice.
    bool server = true;
    bool timeKnown = true;
    // The time never comes.
    bool holdTime = false;
    // The bundle never comes.
    bool holdDownload = false;
    DateTime now = kTournamentBoardNow;
    // Indexed by the number of the tournament type: 0 is the normal tab's bundle, 1 the legend
    // tab's.
    TournamentData bundles[2];
    // The rank to pay and whether the read failed. By default the player holds rank 12, past the
    // ranks the reward table lists.
    TournamentClaim claim{12, false};
    // What Rotate answers, and the bundle it leaves.
    bool rotates = false;
    std::optional<TournamentData> afterRotation;
    // Names in the order they were asked for; the tests count them to prove that something was or
    // was not requested.
    std::vector<std::string> calls;

    void CheckServer(Done done, CancelToken) override {
        calls.push_back("CheckServer");
        // The answer arrives inside the call, before it returns, so the caller's next step runs at
        // once. Code under test must be able to cope with that.
        done(server);
    }
    void DownloadData(TournamentType type, std::function<void(TournamentData)> done, CancelToken) override {
        calls.push_back("DownloadData");
        // A held request is dropped and not kept for later, so clearing the flag does not answer
        // requests already made.
        if (!holdDownload)
            done(bundles[int(type)]);
    }
    void RefreshTime(Done done, CancelToken) override {
        calls.push_back("RefreshTime");
        if (!holdTime)
            done(timeKnown);
    }
    // Independent of holdTime: the clock may be readable although the refresh never reports back,
    // and the board must still wait for the refresh.
    std::optional<DateTime> NowUtc() override { return timeKnown ? std::optional<DateTime>(now) : std::nullopt; }
    void ResignTop(TournamentType, std::string, std::function<void(TournamentClaim)> done, CancelToken) override {
        calls.push_back("ResignTop");
        // Copied before the claim is cleared, so this caller gets the rank and the next one an
        // empty claim. That is how the fake makes a top payable once. A failed claim with rank -1
        // is left standing.
        TournamentClaim answer = claim;
        if (claim.rank > 0)
            claim = TournamentClaim{};
        done(answer);
    }
    void Rotate(TournamentType type, const TournamentData&, Done done, CancelToken) override {
        calls.push_back("Rotate");
        // The new bundle has to be in place before done runs, because the tab downloads again as
        // soon as it hears of the rotation. With rotates false the old bundle stays, as if someone
        // else had the job.
        if (rotates && afterRotation)
            bundles[int(type)] = *afterRotation;
        done(rotates);
    }
    void CancelAll() override { calls.push_back("CancelAll"); }

    // Counts from the last time a test cleared the list.
    size_t Calls(const std::string& call) const { return size_t(std::count(calls.begin(), calls.end(), call)); }
};

PlayerRankStruct TournamentEntry(std::string id, int wave, int seconds = 60) {
    PlayerRankStruct e;
    e.id = std::move(id);
    e.playerName = "Player " + e.id;
    e.wave = wave;
    // Times are stored in ticks; the default 60 seconds shows as "00:01:00".
    e.time = int64_t(seconds) * DateTime::TicksPerSecond;
    // Hero and skin: the first is played in skin 1, so its slot must show the second avatar and
    // not the default one.
    e.heroesRankUsed = {{HeroID::dylan, 1}, {HeroID::kamui, 0}};
    e.gem = 1200;
    e.crystal = 35;
    e.countryCode = -3;
    e.vipLevel = 2;
    return e;
}

// A bundle with `count` entries "p1".. best first; the player's own at `own` (from 1, 0 for none).
TournamentData TournamentBundle(const TournamentSetup& setup, int count, int own, const std::string& ownId) {
    TournamentData d;
    d.setup = setup;
    d.complete = true;
    for (int i = 1; i <= count; ++i) {
        const std::string who = i == own ? ownId : "p" + std::to_string(i);
        // Waves fall with the position: the first has 99, the second 98. The entries are keyed by
        // id, so the order on screen has to come from ranking them and not from the order they
        // went in.
        d.playerDatas[who] = TournamentEntry(who, 100 - i);
    }
    return d;
}

TournamentSetup TournamentBoardPeriod(int64_t startMinutes, int64_t endMinutes, std::vector<HeroID> heroes = {}) {
    // The 1 is the stage, which the tests find again in stageSelect after Play. The heroes matter
    // for the legend tab; the normal tab is tested with and without them.
    return TournamentSetup{TournamentMinutes(startMinutes), TournamentMinutes(endMinutes), 1, std::move(heroes)};
}

// Taps the control, saying why when it cannot be tapped.
bool TournamentPress(TestDriver& driver, const std::string& path) {
    // EXPECT and a returned bool instead of ASSERT, since ASSERT cannot be used in a function that
    // returns a value. Callers wrap it in their own ASSERT.
    DriveResult tapped = driver.Tap(path);
    EXPECT_TRUE(tapped.ok) << tapped.message;
    return tapped.ok;
}

class BoardTournamentTest : public PlayerRecordsTest {
protected:
    explicit BoardTournamentTest(bool signIn = true) : PlayerRecordsTest(signIn) {
        RegisterMetaComponents();
        auto source = std::make_unique<FakeTournament>();
        // Taken before the move; the registered source owns the object, so this pointer dies when
        // the destructor puts in null.
        cloud = source.get();
        SetTournamentBoardSource(std::move(source));
        AudioManager::CreateInstance();
        GameTournamentSetup::tournamentType = TournamentType::normal;
        // The usual start for both tabs: begun 24 hours ago, ending in 120 minutes, three entries
        // with the player second. Tests overwrite what they need.
        for (TournamentType type : {TournamentType::normal, TournamentType::legend})
            cloud->bundles[int(type)] =
                TournamentBundle(TournamentBoardPeriod(-24 * 60, 120, {HeroID::kamui, HeroID::dylan}), 3, 2, id);
    }
    ~BoardTournamentTest() override {
        // What follows is global and outlives the fixture: a source, a legend tab or imposed
        // heroes left behind would change the next test's menu.
        SetTournamentBoardSource(nullptr);
        GameTournamentSetup::tournamentType = TournamentType::normal;
        GameSetup::heroesUsedLegendTournament.reset();
        AccountSettings::Reload();
    }

    void OpenMenu() {
        // Set before the scene loads, because the menu opens the tournament board by itself when
        // the last mode was a tournament.
        GameSetup::gameMode = GameMode::normal;
        // Stage 16 is past stage 12, from which the tournaments are open.
        PrepareReturningPlayer(16);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
    }
    // Opens the board and waits for its opening to end (shown, or closed).
    void OpenBoard() {
        // Notices() then lists what this opening said and nothing from the menu start or an
        // earlier case.
        EventLog::ClearCaptured();
        Board_UIs::Instance()->OpenBoard(BoardTournament::kName);
        Settle();
    }
    // Until the shown tab showed its period or the board closed.
    void Settle() {
        // Two frames first, so the opening has begun: asked at once, the condition could hold on
        // the state before it.
        driver.Step(2);
        Wait([&] {
            if (!BoardOpen())
                return true;
            const char* tab = GameTournamentSetup::tournamentType == TournamentType::legend ? "Legend" : "Normal";
            // A filled notice line with the overlay gone means the period is shown. A board that
            // closed ends the wait through the check above, so openings that fail need no special
            // helper.
            return !GameLayout::IsProcessShown() && Text(Tab(tab, "Notice")) != "";
        });
        driver.Step(2);
    }
    bool BoardOpen() const { return Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardTournament::kName)); }
    std::string Tab(const char* tab, const std::string& child) const {
        return std::string(kTournamentPanel) + "/" + tab + "/" + child;
    }
    float PlayGrey(const char* tab) const {
        // The grey shader amount: 1 is a disabled look, 0 full colour.
        return driver.FindComponent<ImageMaterial>(Tab(tab, "Play"))->GetFloat("_EffectAmount");
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> keys;
        // Read from the event log rather than the screen, so a notice counts even if another one
        // has covered it.
        for (const auto& e : driver.Events("notice_shown"))
            keys.push_back(e.value("key", ""));
        return keys;
    }
    // The shown rows of a tab, top first.
    std::vector<PlayerRankItem*> Rows(const char* tab) const {
        std::vector<PlayerRankItem*> rows;
        for (GameObject* c : driver.Find(Tab(tab, "List/Viewport/Content"))->children())
            if (PlayerRankItem* item = c->GetComponent<PlayerRankItem>(); item && c->activeSelf())
                rows.push_back(item);
        // By index, not child order, so the result is in rank order whatever the siblings' order
        // is.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
        return rows;
    }
    bool StageBoardOpen() const {
        return Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardSelectStageTournament::kName));
    }

    FakeTournament* cloud = nullptr;
};

TEST_F(BoardTournamentTest, TheNormalTabShowsARunningPeriodWithItsEntriesBestFirst) {
    OpenMenu();
    OpenBoard();
    ASSERT_TRUE(BoardOpen());
    EXPECT_TRUE(Shown(Tab("Normal", "")));
    EXPECT_FALSE(Shown(Tab("Legend", "")));
    EXPECT_EQ(GameTournamentSetup::tournamentType, TournamentType::normal);
    EXPECT_EQ(GameSetup::gameMode, GameMode::tournament);
    EXPECT_EQ(Text(Tab("Normal", "Notice")), LanguageManager::GetText("notice_tournament_goingOn"));
    EXPECT_EQ(Text(Tab("Normal", "Duration")), "02:00:00");
    // The bar shows what is left: 120 minutes of a period of 24 + 2 hours, about 0.077.
    EXPECT_NEAR(driver.FindComponent<Slider>(Tab("Normal", "Progress"))->value(), 120.0 / (26 * 60), 1e-4)
        << "the remaining share of the period";
    EXPECT_EQ(PlayGrey("Normal"), 0.f);
    EXPECT_FALSE(Shown(Tab("Normal", "List/NoData")));
    // The bundle has no playerTops, so there is nothing to claim and the button is off.
    EXPECT_FALSE(driver.FindComponent<Button>(Tab("Normal", "Claim"))->interactable) << "no top of the player";

    std::vector<PlayerRankItem*> rows = Rows("Normal");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id, "p1");
    EXPECT_EQ(rows[1]->id, id);
    EXPECT_TRUE(rows[0]->rankIcon.Get()->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->waveText.Get()->text, "Wave: 98");
    EXPECT_EQ(rows[1]->timeText.Get()->text, "00:01:00");
    EXPECT_EQ(rows[1]->resourcesText.Get()->text, TextIcon::gem + " 1200\n" + TextIcon::crystal + " 35");
    // The entry names skin 1, which is index 1 of the hero's avatars.
    EXPECT_EQ(rows[1]->herosUsedItems[0].Get()->image.Get()->sprite,
              ResourcesData::GetHeroDatabase(HeroID::dylan)->avatars[1])
        << "the hero in the skin it was played in";
    EXPECT_TRUE(rows[1]->mine);
    // Within the first three, the own row keeps the background of its rank and is marked by the
    // border. Further down it takes background 0, as rank 7 shows below.
    EXPECT_EQ(rows[1]->backgroundShown(), 2);
    EXPECT_TRUE(rows[1]->borderMineObj.Get()->activeSelf());
    EXPECT_EQ(rows[2]->backgroundShown(), 3);
    for (PlayerRankItem* row : rows)
        EXPECT_FALSE(row->debugObj.Get()->activeSelf()) << "a player outside the admin list";
    EXPECT_EQ(driver.FindComponent<ImageUI>(std::string(kTournamentPanel) + "/TabNormal")->image.Get()->sprite,
              "panel");
    EXPECT_EQ(cloud->Calls("Rotate"), 0u);

    // The own row at rank 7 takes the own background; the reward table lists the five best.
    cloud->bundles[0] = TournamentBundle(TournamentBoardPeriod(-60, 120), 8, 7, id);
    // The new bundle is read at an opening, so the board must be closed and opened again to show
    // it.
    Board_UIs::Instance()->CloseBoard(BoardTournament::kName);
    OpenBoard();
    rows = Rows("Normal");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[6]->backgroundShown(), 0);
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Rewards")));
    driver.Step();
    ASSERT_TRUE(Shown(kTournamentRewards));
    auto* table = driver.FindComponent<BoardRewardTournament>(kTournamentRewards);
    // The fifth entry is named, but the sixth row keeps its range label although eight entries
    // exist.
    EXPECT_EQ(table->tournamentRewardItems[4].Get()->playerNameText.Get()->text, "Player p5");
    EXPECT_EQ(table->tournamentRewardItems[5].Get()->playerNameText.Get()->text, "Top 6 - 50");
    const TournamentRewardItem& best = *table->tournamentRewardItems[0].Get();
    EXPECT_TRUE(best.herosUsedItems[1].Get()->gameObject()->activeSelf()) << "the best entries' heroes";
    // Drawn between the name and the prizes, inside the row.
    Vector2 name, hero, prizes;
    ASSERT_TRUE(driver.ScreenPointOf(best.playerNameText.Get()->gameObject(), name));
    ASSERT_TRUE(driver.ScreenPointOf(best.herosUsedItems[1].Get()->gameObject(), hero));
    ASSERT_TRUE(driver.ScreenPointOf(best.rewardParent.Get(), prizes));
    // Compared by screen position, so a layout that puts the heroes over the name or the prizes
    // fails even when every object is active.
    EXPECT_LT(name.x, hero.x);
    EXPECT_LT(hero.x, prizes.x);
}

TEST_F(BoardTournamentTest, ThePeriodOnTheCloudsClock) {
    struct Case {
        const char* what;
        TournamentSetup setup;
        std::string notice;
        float grey;
        const char* duration;
        size_t rotations;
    };
    // The ended notice carries a countdown to the rotation, which falls due after more than 30
    // minutes.
    const std::string ended = LanguageManager::GetText("notice_tournament_ended") + " ";
    // The cases sit on the borders. Ended 20 minutes ago leaves 10 to wait; at exactly 30 the
    // countdown reads zero and no rotation is asked for yet; at 31 one is. The fake refuses it
    // there, so the old ended period stays on screen.
    const Case cases[] = {
        {"waiting", TournamentBoardPeriod(60, 5 * 24 * 60),
         LanguageManager::GetTextFormat("notice_tournament_startIn", {"01:00:00"}), 1, "", 0},
        {"running", TournamentBoardPeriod(-60, 90), LanguageManager::GetText("notice_tournament_goingOn"), 0,
         "01:30:00", 0},
        {"ended 20 minutes ago", TournamentBoardPeriod(-5 * 24 * 60, -20), ended + "00:10:00", 1, "", 0},
        {"ended 30 minutes ago", TournamentBoardPeriod(-5 * 24 * 60, -30), ended + "00:00:00", 1, "", 0},
        {"ended 31 minutes ago, rotated by another", TournamentBoardPeriod(-5 * 24 * 60, -31), ended + "00:00:00", 1,
         "", 1},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cloud->bundles[0] = TournamentBundle(c.setup, 2, 0, id);
        // Counts below are for this case's opening alone.
        cloud->calls.clear();
        OpenBoard();
        ASSERT_TRUE(BoardOpen());
        EXPECT_EQ(Text(Tab("Normal", "Notice")), c.notice);
        EXPECT_EQ(PlayGrey("Normal"), c.grey);
        EXPECT_EQ(Text(Tab("Normal", "Duration")), c.duration);
        if (c.grey == 1) {
            // Outside a running period the bar is full, whether the period is still to come or
            // over.
            EXPECT_FLOAT_EQ(driver.FindComponent<Slider>(Tab("Normal", "Progress"))->value(), 1);
        }
        EXPECT_EQ(cloud->Calls("Rotate"), c.rotations);
        // A refused rotation must not start a second download, or the tab would ask again and
        // again.
        EXPECT_EQ(cloud->Calls("DownloadData"), 1u);

        // Play does something only while the period runs.
        ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Play")));
        const bool running = c.grey == 0;
        // Gives a board that should not open the time to do so; without these steps the check for
        // "not open" would pass too early.
        driver.Step(10);
        // A running period is waited for, any other is looked at once.
        EXPECT_EQ(running ? Wait([&] { return StageBoardOpen(); }) : StageBoardOpen(), running);
        if (running) {
            EXPECT_EQ(GameSetup::stageSelect, 1);
            EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
            EXPECT_EQ(GameSetup::gameMode, GameMode::tournament);
            // Closed so that the next case starts without a stage board, which would make its own
            // check meaningless.
            Board_UIs::Instance()->CloseBoard(BoardSelectStageTournament::kName);
            driver.Step();
        }
        Board_UIs::Instance()->CloseBoard(BoardTournament::kName);
        driver.Step();
    }

    // Ended 31 minutes ago and rotated by this tab: it opens again on the new waiting period.
    cloud->bundles[0] = TournamentBundle(TournamentBoardPeriod(-5 * 24 * 60, -31), 2, 0, id);
    cloud->rotates = true;
    cloud->afterRotation = TournamentBundle(TournamentBoardPeriod(10, 5 * 24 * 60), 0, 0, id);
    cloud->calls.clear();
    OpenBoard();
    EXPECT_EQ(cloud->Calls("Rotate"), 1u);
    // Once for the ended bundle and once more after the rotation. The second bundle starts in 10
    // minutes and has no entries, hence the empty list.
    EXPECT_EQ(cloud->Calls("DownloadData"), 2u);
    EXPECT_EQ(Text(Tab("Normal", "Notice")), LanguageManager::GetTextFormat("notice_tournament_startIn", {"00:10:00"}));
    EXPECT_TRUE(Shown(Tab("Normal", "List/NoData")));
    EXPECT_TRUE(Rows("Normal").empty());
}

TEST_F(BoardTournamentTest, PlayIsRefusedOnceTheCountdownReachedTheEnd) {
    OpenMenu();
    // Ends three seconds from now, so the period runs out while the board is open and nothing new
    // is downloaded.
    cloud->bundles[0] = TournamentBundle(
        TournamentSetup{TournamentMinutes(-60), kTournamentBoardNow.AddTicks(3 * DateTime::TicksPerSecond), 1, {}}, 1,
        1, id);
    OpenBoard();
    EXPECT_EQ(PlayGrey("Normal"), 0.f);
    EXPECT_EQ(Text(Tab("Normal", "Duration")), "00:00:03");
    // The countdown follows real seconds here, not the game's time, and half a second more puts it
    // clearly past the end.
    driver.AdvanceRealSeconds(3.5);
    EXPECT_EQ(PlayGrey("Normal"), 1.f);
    // Stops at zero instead of counting into negative time.
    EXPECT_EQ(Text(Tab("Normal", "Duration")), "00:00:00");
    auto* tab = driver.FindComponent<NormalTournament>(Tab("Normal", ""));
    EXPECT_TRUE(tab->ended);
    EXPECT_FALSE(tab->canPlay());
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Play")));
    driver.Step(10);
    EXPECT_FALSE(StageBoardOpen());
    // The press on Play is turned down from the tab's own state, before the server is asked again.
    EXPECT_EQ(cloud->Calls("CheckServer"), 1u) << "nothing asked beyond the opening";
}

TEST_F(BoardTournamentTest, WhatClosesTheBoardAndWhatItSays) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* notice;
    };
    // Each case damages one thing. The older app comes last because its seeded version record is
    // not taken back by the reset in the loop.
    const Case cases[] = {
        {"the switch off", [this] { cloud->server = false; }, "notice_maintenanceSystem"},
        {"no setup stored", [this] { cloud->bundles[0].setup.reset(); }, "notice_canNotConnectToServer"},
        {"a setup that does not parse or ends before it starts",
         [this] {
             cloud->bundles[0].setup.reset();
             cloud->bundles[0].setupBad = true;
         },
         "notice_canNotConnectToServer"},
        {"no cloud time", [this] { cloud->timeKnown = false; }, "notice_canNotConnectToServer"},
        {"an older app", [this] { ASSERT_TRUE(Seed(CloudPath::Literal("Version").Child("Android"), "99.0.0")); },
         nullptr},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cloud->server = true;
        cloud->timeKnown = true;
        // The period ended 40 minutes ago and is due for rotation on purpose: the check for zero
        // rotations would mean little with one still running.
        cloud->bundles[0] = TournamentBundle(TournamentBoardPeriod(-5 * 24 * 60, -40), 2, 0, id);
        cloud->calls.clear();
        // After the resets, so the damage of this case is the only one.
        c.prepare();
        OpenBoard();
        EXPECT_FALSE(BoardOpen());
        // A null notice marks the case that ends in a question to update instead of a plain
        // notice.
        if (c.notice)
            EXPECT_EQ(Notices(), (std::vector<std::string>{c.notice}));
        else
            EXPECT_TRUE(Shown(kConfirm)) << "the update is asked for";
        EXPECT_EQ(cloud->Calls("Rotate"), 0u) << "nothing is rotated on what was not read";
    }
}

TEST_F(BoardTournamentTest, ATimeThatNeverComesEndsTheWaitWithinItsBound) {
    OpenMenu();
    // Due for rotation again, so a board that went on without a confirmed time would be caught
    // asking for one.
    cloud->bundles[0] = TournamentBundle(TournamentBoardPeriod(-5 * 24 * 60, -40), 2, 0, id);
    cloud->holdTime = true;
    EventLog::ClearCaptured();
    // Opened directly: the fixture's OpenBoard would wait for an end that is what this test
    // measures.
    Board_UIs::Instance()->OpenBoard(BoardTournament::kName);
    ASSERT_TRUE(Wait([&] { return cloud->Calls("RefreshTime") == 1; }));
    EXPECT_TRUE(GameLayout::IsProcessShown());
    // One second before the bound the board must still wait; the next 1.5 seconds go half a second
    // past it.
    driver.AdvanceRealSeconds(TournamentTab::kTimeWaitSeconds - 1);
    EXPECT_TRUE(BoardOpen());
    driver.AdvanceRealSeconds(1.5);
    EXPECT_FALSE(GameLayout::IsProcessShown());
    EXPECT_FALSE(BoardOpen());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notice_canNotConnectToServer"}));
    EXPECT_EQ(cloud->Calls("Rotate"), 0u);
}

TEST_F(BoardTournamentTest, ACloudThatNeverAnswersGetsTheCancelButtonTwelveSecondsIn) {
    OpenMenu();
    cloud->holdDownload = true;
    Board_UIs::Instance()->OpenBoard(BoardTournament::kName);
    ASSERT_TRUE(Wait([&] { return cloud->Calls("DownloadData") == 1; }));
    // The cancel button runs on the game's time, unlike the wait for the cloud time, which is
    // advanced in real seconds. Here too both sides of the limit are looked at.
    driver.AdvanceSeconds(TournamentTab::kCancelAfterSeconds - 1);
    EXPECT_FALSE(GameLayout::IsCancelShown());
    driver.AdvanceSeconds(1.5);
    ASSERT_TRUE(GameLayout::IsCancelShown());
    // Runs the button's action: the board closes, the source is told to cancel once and the
    // overlay goes.
    GameLayout::Instance()->ButtonAction();
    driver.Step();
    EXPECT_FALSE(BoardOpen());
    EXPECT_EQ(cloud->Calls("CancelAll"), 1u);
    EXPECT_FALSE(GameLayout::IsProcessShown());

    // An opening that shows its period calls the button off.
    cloud->holdDownload = false;
    OpenBoard();
    ASSERT_TRUE(BoardOpen());
    // Well past the delay. A timer left running from the opening would bring the button up over a
    // board that works.
    driver.AdvanceSeconds(TournamentTab::kCancelAfterSeconds + 5);
    EXPECT_FALSE(GameLayout::IsCancelShown());
}

TEST_F(BoardTournamentTest, AClaimGrantsTheRanksPrizesOnceAndAFailureSaysSo) {
    OpenMenu();
    // This entry is what enables the button. The rank that is paid comes from the answer to
    // ResignTop, also 12 here.
    cloud->bundles[0].playerTops = {{id, 12}};
    OpenBoard();
    ASSERT_TRUE(driver.FindComponent<Button>(Tab("Normal", "Claim"))->interactable);
    const RewardTournament* prizes = ResourcesData::GetRewardTournament(TournamentType::normal);
    ASSERT_TRUE(prizes);
    // Guards the test's premise: should the table grow to 12 ranks, this says so instead of
    // testing the wrong list.
    ASSERT_LT(int(prizes->rewardTops.size()), 12) << "rank 12 is beyond the table's ranks";
    int gems = 0, crystals = 0;
    for (const auto& gift : prizes->GetGift(12)) {
        // Adds up gems and crystals alone, the two balances compared below.
        gems += gift->name == "Gem" ? gift->count : 0;
        crystals += gift->name == "Crystal" ? gift->count : 0;
    }
    // Without this, a prize list of neither would let the test pass with nothing granted.
    ASSERT_GT(gems + crystals, 0);
    // Starting from 10 shows that prizes are added to the balance and do not replace it.
    GameDatas::SetGem(10);
    GameDatas::SetCrystal(10);

    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Claim")));
    driver.Step();
    EXPECT_EQ(GameDatas::Gem(), 10 + gems) << "the list for every rank beyond the table";
    EXPECT_EQ(GameDatas::Crystal(), 10 + crystals);
    ASSERT_TRUE(Shown(kTournamentNotice));
    EXPECT_NE(Text(std::string(kTournamentNotice) + "/Panel/Describe").find("12"), std::string::npos);
    EXPECT_GE(Count("reward_pop"), 1u) << "the prizes fly to their counters";

    // A second press: nothing more.
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentNotice) + "/Panel/Close"));
    // The first claim emptied the fake's top, so this press gets no rank and must end in the
    // "claimed" notice.
    EventLog::ClearCaptured();
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Claim")));
    driver.Step();
    EXPECT_EQ(GameDatas::Gem(), 10 + gems);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notice_rewardClaimed"}));
    ASSERT_TRUE(TournamentPress(driver, std::string(kNotice) + "/Panel/Close"));

    // A failed read is no "claimed".
    EventLog::ClearCaptured();
    // Rank -1 with the failure flag: the answer must be told apart from an empty top, or the
    // player would believe the prize was taken.
    cloud->claim = TournamentClaim{-1, true};
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Claim")));
    driver.Step();
    EXPECT_EQ(GameDatas::Gem(), 10 + gems);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notice_canNotConnectToServer"}));
}

TEST_F(BoardTournamentTest, PlayPushesTheProfileAndABannedPlayerIsTold) {
    OpenMenu();
    OpenBoard();
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Play")));
    ASSERT_TRUE(Wait([&] { return StageBoardOpen(); }));
    // Pressing Play wrote the profile record; the test did not seed it.
    EXPECT_FALSE(Peek(Profile::PathOf(id)).is_null()) << "others can open the player's profile from the list";
    EXPECT_EQ(Text("MenuScreen/Canvas/Boards/BoardSelectStageTournament/Panel/Title"),
              ResourcesData::GetMapTournamentDatabase(1)->mapName());
    ASSERT_TRUE(TournamentPress(driver, "MenuScreen/Canvas/Boards/BoardSelectStageTournament/Panel/Play"));
    EXPECT_TRUE(RunUntilScene("GamePlay"));

    OpenMenu();
    // Seeded before the second Play, so the ban is met at the press and not at the opening, which
    // still shows the board.
    ASSERT_TRUE(Seed(CloudPath::Literal("PlayerBanned").Child(id), true));
    OpenBoard();
    EventLog::ClearCaptured();
    ASSERT_TRUE(TournamentPress(driver, Tab("Normal", "Play")));
    ASSERT_TRUE(Wait([&] { return !Notices().empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"notice_banned"}));
    EXPECT_FALSE(StageBoardOpen());
}

TEST_F(BoardTournamentTest, TheLegendTabLendsItsImposedHeroesUntilTheNormalTabIsShown) {
    GameDatas::UnlockHero(HeroID::kamui);
    // Kamui is owned at 12 and dylan stays locked, which gives one hero of each kind for the
    // lending rule.
    GameDatas::SetHeroLevel(HeroID::kamui, 12);
    OpenMenu();
    // Picks the tab the board opens on. Settle reads the same value to know which notice line to
    // wait for.
    GameTournamentSetup::tournamentType = TournamentType::legend;
    OpenBoard();
    ASSERT_TRUE(Shown(Tab("Legend", "")));
    EXPECT_FALSE(Shown(Tab("Normal", "")));
    EXPECT_EQ(driver.FindComponent<ImageUI>(std::string(kTournamentPanel) + "/TabLegend")->image.Get()->sprite,
              "panel");
    EXPECT_EQ(Text(Tab("Legend", "Heroes/Hero0/Level")), "12") << "an unlocked hero keeps its level";
    EXPECT_EQ(Text(Tab("Legend", "Heroes/Hero1/Level")), "36") << "a locked hero is lent at 36";
    EXPECT_EQ(driver.FindComponent<ImageSprite>(Tab("Legend", "Heroes/Hero1/Icon"))->image.Get()->sprite,
              ResourcesData::GetHeroDatabase(HeroID::dylan)->avatars.front());

    // Switching to the normal tab ends the lending.
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentPanel) + "/TabNormal"));
    Settle();
    EXPECT_EQ(GameTournamentSetup::tournamentType, TournamentType::normal);
    // Back at 0, the level of a locked hero: the lent 36 must not stay with the player.
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::dylan)->level(), 0);
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentPanel) + "/TabLegend"));
    Settle();
    // Lending starts again when the legend tab is shown, so it follows the visible tab and not the
    // first opening.
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::dylan)->level(), 36);

    // Play loads the battle with the imposed heroes, the setup's stage and the normal difficulty.
    ASSERT_TRUE(TournamentPress(driver, Tab("Legend", "Play")));
    EXPECT_TRUE(RunUntilScene("GamePlay"));
    // Handed over in the setup's order, kamui before dylan.
    EXPECT_EQ(GameSetup::heroesUsedLegendTournament, (std::vector<HeroID>{HeroID::kamui, HeroID::dylan}));
    EXPECT_EQ(GameSetup::stageSelect, 1);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    EXPECT_EQ(GameSetup::gameMode, GameMode::tournament);
}

TEST_F(BoardTournamentTest, ALegendSetupShortOfHeroesHidesTheirSlots) {
    struct Case {
        const char* what;
        std::vector<HeroID> heroes;
        bool first;
        bool second;
        float grey;
    };
    // One hero is enough to play; the second slot just hides. With none the tab still shows its
    // period and entries, but Play is grey.
    const Case cases[] = {
        {"one hero", {HeroID::kamui}, true, false, 0},
        {"an unknown hero dropped by the records", {HeroID::dylan}, true, false, 0},
        {"no hero", {}, false, false, 1},
    };
    OpenMenu();
    GameTournamentSetup::tournamentType = TournamentType::legend;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Index 1 is the legend bundle. One entry, the player's own, proves that the list does not
        // depend on the heroes.
        cloud->bundles[1] = TournamentBundle(TournamentBoardPeriod(-60, 120, c.heroes), 1, 1, id);
        OpenBoard();
        ASSERT_TRUE(BoardOpen());
        EXPECT_EQ(Shown(Tab("Legend", "Heroes/Hero0")), c.first);
        EXPECT_EQ(Shown(Tab("Legend", "Heroes/Hero1")), c.second);
        EXPECT_EQ(PlayGrey("Legend"), c.grey);
        EXPECT_EQ(Rows("Legend").size(), 1u) << "the list still shows";
        if (c.grey == 1) {
            // Legend play would load the battle scene directly, so staying in "GameMenu" shows
            // that the press did nothing.
            ASSERT_TRUE(TournamentPress(driver, Tab("Legend", "Play")));
            driver.Step(5);
            EXPECT_EQ(SceneManager::ActiveSceneName(), "GameMenu");
        }
        Board_UIs::Instance()->CloseBoard(BoardTournament::kName);
        driver.Step();
    }
}

TEST_F(BoardTournamentTest, AnAdminSeesBanButtonsOnTheRowsAndARefusedBanIsSaid) {
    AccountSettings admins;
    admins.admins = {id};
    // Before the board opens, since the rows decide on their ban button when they are built.
    AccountSettings::SetInstance(admins);
    OpenMenu();
    OpenBoard();
    std::vector<PlayerRankItem*> rows = Rows("Normal");
    ASSERT_EQ(rows.size(), 3u);
    for (PlayerRankItem* row : rows)
        EXPECT_TRUE(row->debugObj.Get()->activeSelf());
    ASSERT_TRUE(TournamentPress(driver, rows[0]->debugObj.Get()->Path()));
    ASSERT_TRUE(Wait([&] { return Shown(kConfirm); }));
    ASSERT_TRUE(TournamentPress(driver, std::string(kConfirm) + "/Panel/Ok"));
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_canNotConnectToServer"));
    // Neither the press nor the Ok may leave a ban record when the cloud refused it.
    EXPECT_TRUE(Peek(CloudPath::Literal("PlayerBanned").Child("p1")).is_null());
}

TEST_F(BoardTournamentTest, TheMenusButtonAndTheReturnFromATournamentBattleOpenTheBoard) {
    OpenMenu();
    // Boards opened at the menu start would cover the button, and the tap would be refused.
    for (const std::string& board : Board_UIs::Instance()->OpenBoardNames())
        Board_UIs::Instance()->CloseBoard(board);
    driver.Step(2);
    ASSERT_TRUE(TournamentPress(driver, "MenuScreen/Canvas/Tournament"));
    Settle();
    EXPECT_TRUE(BoardOpen());
    Board_UIs::Instance()->CloseBoard(BoardTournament::kName);

    // Back from a legend battle: the menu reopens the board on the legend tab.
    GameTournamentSetup::tournamentType = TournamentType::legend;
    PrepareReturningPlayer(16);
    // Done by hand instead of through OpenMenu, which would set the mode to normal and so hide the
    // very return being tested.
    GameSetup::gameMode = GameMode::tournament;
    driver.LoadScene("GameMenu");
    ASSERT_TRUE(Wait([&] { return BoardOpen(); }));
    Settle();
    EXPECT_TRUE(Shown(Tab("Legend", "")));
}

// The same fixture with the sign-in left out, so the first opening finds no player id.
class BoardTournamentSignedOutTest : public BoardTournamentTest {
protected:
    BoardTournamentSignedOutTest() : BoardTournamentTest(false) {}
};

TEST_F(BoardTournamentSignedOutTest, ThePlayerIsSignedInFirstAndTheTabOpensAgain) {
    OpenMenu();
    // The premise: without it the test could pass with a player who was signed in all along.
    ASSERT_FALSE(GameDatas::playerID());
    OpenBoard();
    ASSERT_TRUE(BoardOpen());
    EXPECT_TRUE(GameDatas::playerID());
    EXPECT_EQ(Text(Tab("Normal", "Notice")), LanguageManager::GetText("notice_tournament_goingOn"));
    EXPECT_EQ(cloud->Calls("DownloadData"), 1u) << "nothing is read before the sign-in";
}

// The board over the cloud's own tournament operations, on the local store.
class BoardTournamentCloudTest : public PlayerRecordsTest {
protected:
    BoardTournamentCloudTest() {
        RegisterMetaComponents();
        // The real operations take the fake's place, so parsing, ranking, rotation and claiming
        // run against the seeded records.
        SetTournamentBoardSource(MakeTournamentCloudSource());
        AudioManager::CreateInstance();
        GameTournamentSetup::tournamentType = TournamentType::normal;
        // EXPECT because ASSERT cannot be used in a constructor.
        EXPECT_TRUE(Seed(TournamentPaths::Activate(), true));
        // Turned on here because the rotation and claim tests read their events; the destructor
        // turns it off again.
        EventLog::SetCapture(true);
    }
    ~BoardTournamentCloudTest() override {
        SetTournamentBoardSource(nullptr);
        EventLog::SetCapture(false);
    }
    DateTime At(int64_t minutes) const {
        // Offsets count from the test's own clock in milliseconds, 60,000 to the minute, and not
        // from the fixed present the fake uses.
        return DateTime::FromUnixMillis(clock.now + minutes * 60'000, DateTimeKind::Utc);
    }
    void SeedSetup(DateTime start, DateTime end) {
        // Written in the record's own JSON form, so the board has to read a setup just as it would
        // be stored.
        ASSERT_TRUE(
            Seed(TournamentPaths::Setup(TournamentType::normal),
                 nlohmann::json::parse(TournamentSetup{start, end, 1, {}}.ToJson(TournamentType::normal).dump())));
    }
    void SeedEntry(const PlayerRankStruct& e) {
        ASSERT_TRUE(
            Seed(TournamentPaths::Entry(TournamentType::normal, e.id), nlohmann::json::parse(e.ToJson().dump())));
    }
    void OpenBoard() {
        // Unlike the fake's fixture, this one loads the menu and opens the board in one go;
        // records must be seeded before the call.
        GameSetup::gameMode = GameMode::normal;
        PrepareReturningPlayer(16);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
        Board_UIs::Instance()->OpenBoard(BoardTournament::kName);
        // Ends on a closed board as well, so a refused opening does not use up the whole wait.
        Wait([&] {
            return !Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardTournament::kName)) ||
                   (!GameLayout::IsProcessShown() && Text(std::string(kTournamentPanel) + "/Normal/Notice") != "");
        });
        driver.Step(2);
    }
    std::vector<std::string> Ids() const {
        std::vector<std::pair<int, std::string>> rows;
        for (GameObject* c : driver.Find(std::string(kTournamentPanel) + "/Normal/List/Viewport/Content")->children())
            if (PlayerRankItem* item = c->GetComponent<PlayerRankItem>(); item && c->activeSelf())
                rows.emplace_back(item->index, item->id + " " + item->waveText.Get()->text);
        // Sorts on the index first, then drops it; the result is id and wave text from the top
        // down.
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (auto& r : rows)
            ids.push_back(r.second);
        return ids;
    }
};

TEST_F(BoardTournamentCloudTest, StoredEntriesShowAndOddOnesAreSkippedWithTheListStillShown) {
    SeedSetup(At(-60), At(120));
    SeedEntry(TournamentEntry("rival", 7));
    SeedEntry(TournamentEntry(id, 9));
    // A wave of the wrong type leaves no way to rank the entry, so it is skipped as a whole.
    ASSERT_TRUE(Seed(TournamentPaths::Entry(TournamentType::normal, "text"), {{"id", "text"}, {"wave", "many"}}));
    PlayerRankStruct odd = TournamentEntry("odd", 3);
    nlohmann::json oddJson = nlohmann::json::parse(odd.ToJson().dump());
    // Hero 999 is unknown and the gems exceed 32 bits, but the entry can still be ranked, so it is
    // kept and repaired.
    oddJson["heroesRankUsed"] = {{{"Item1", 999}, {"Item2", 0}}};
    oddJson["gem"] = 9007199254740993LL;
    ASSERT_TRUE(Seed(TournamentPaths::Entry(TournamentType::normal, "odd"), oddJson));
    OpenBoard();
    // By wave, 9, 7, 3. The entry "text" is missing and has not stopped the others.
    EXPECT_EQ(Ids(), (std::vector<std::string>{id + " Wave: 9", "rival Wave: 7", "odd Wave: 3"}));
    EXPECT_EQ(Text(std::string(kTournamentPanel) + "/Normal/Notice"),
              LanguageManager::GetText("notice_tournament_goingOn"));
    PlayerRankItem* oddRow = nullptr;
    for (GameObject* c : driver.Find(std::string(kTournamentPanel) + "/Normal/List/Viewport/Content")->children())
        if (PlayerRankItem* item = c->GetComponent<PlayerRankItem>(); item && c->activeSelf() && item->id == "odd")
            oddRow = item;
    ASSERT_TRUE(oddRow);
    EXPECT_EQ(oddRow->resourcesText.Get()->text, TextIcon::gem + " 2147483647\n" + TextIcon::crystal + " 35")
        << "a 64-bit number is clamped";
    for (const Handle<ImageSprite>& slot : oddRow->herosUsedItems)
        EXPECT_FALSE(slot.Get()->gameObject()->activeSelf()) << "an unknown hero shows no slot";
}

TEST_F(BoardTournamentCloudTest, OfflineTheSignInIsOfferedAgainAndARefusalClosesTheBoard) {
    SeedSetup(At(-60), At(120));
    // After the seeding, so the store holds a running period and the lost connection is the only
    // obstacle.
    GoOffline();
    OpenBoard();
    ASSERT_TRUE(Wait([&] { return Shown(kSignin); }));
    ASSERT_TRUE(TournamentPress(driver, std::string(kSignin) + "/Panel/Cancel"));
    driver.Step();
    // Refusing the sign-in must close the board and drop the overlay, or the player would be stuck
    // behind it.
    EXPECT_FALSE(Board_UIs::Instance()->IsBoardOpening(std::string_view(BoardTournament::kName)));
    EXPECT_FALSE(GameLayout::IsProcessShown());
}

TEST_F(BoardTournamentCloudTest, ADuePeriodIsRotatedAndTheTopClaimedOnce) {
    // Over since 31 minutes, one past the limit of 30, so this opening is the one that rotates.
    SeedSetup(At(-5 * 24 * 60 - 31), At(-31));
    SeedEntry(TournamentEntry("rival", 7));
    SeedEntry(TournamentEntry(id, 9));
    OpenBoard();
    // The tab does not stay on the ended period: the new one starts in 10 minutes, and the entries
    // of the old one are gone.
    const std::string waiting = LanguageManager::GetTextFormat("notice_tournament_startIn", {"00:10:00"});
    ASSERT_TRUE(Wait([&] { return Text(std::string(kTournamentPanel) + "/Normal/Notice") == waiting; }))
        << "the tab opens again on the new period";
    ASSERT_EQ(EventLog::OfType("tournament_rotated").size(), 1u);
    EXPECT_TRUE(Ids().empty());
    // Wave 9 beats the rival's 7, so the rotation recorded the player as rank 1 before it cleared
    // the entries.
    ASSERT_TRUE(driver.FindComponent<Button>(std::string(kTournamentPanel) + "/Normal/Claim")->interactable)
        << "the player ended first";

    // From 0, so the balance after the claim is the prize itself.
    GameDatas::SetGem(0);
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentPanel) + "/Normal/Claim"));
    ASSERT_TRUE(Wait([&] { return Shown(kTournamentNotice); }));
    ASSERT_EQ(EventLog::OfType("tournament_claimed").size(), 1u);
    EXPECT_EQ(EventLog::OfType("tournament_claimed")[0]["rank"], 1);
    const int gems = GameDatas::Gem();
    EXPECT_GT(gems, 0);
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentNotice) + "/Panel/Close"));
    ASSERT_TRUE(TournamentPress(driver, std::string(kTournamentPanel) + "/Normal/Claim"));
    ASSERT_TRUE(Wait([&] { return Shown(kNotice); }));
    EXPECT_EQ(Text(std::string(kNotice) + "/Panel/Text"), LanguageManager::GetText("notice_rewardClaimed"));
    // The second claim finds the top used up and leaves the balance as it was.
    EXPECT_EQ(GameDatas::Gem(), gems);
}

// The notice that the tournaments are open, on the real menu: the menu
// start opens it once, at the first start from the tournaments' stage on.
class BoardNoticeTournamentTest : public BoardTournamentTest {
protected:
    static constexpr const char* kNoticeBoard = "BoardNoticeTournament";
    // The saved mark that the notice was shown. Tests delete it to get a player who has not seen
    // it.
    static constexpr const char* kShownKey = "NoticeTournamentShown";

    // Like OpenMenu, but with the stage as a parameter, since the stage decides whether the notice
    // may open.
    void StartMenu(int stage) {
        GameSetup::gameMode = GameMode::normal;
        PrepareReturningPlayer(stage);
        driver.LoadScene("GameMenu");
        driver.Step(2);
        WaitOverlayOpen();
    }
    bool NoticeOpen() const { return Board_UIs::Instance()->IsBoardOpening(std::string_view(kNoticeBoard)); }
};

TEST_F(BoardNoticeTournamentTest, TheMenuStartShowsTheNoticeOnceWhenTheTournamentsOpen) {
    struct Case {
        const char* name;
        int stage;
        bool alreadyShown;
        bool shows;
    };
    // 11 and 12 are the two sides of the border. Stage 20 shows that a player who is already past
    // it gets the notice too.
    const Case cases[] = {
        {"before the tournaments open", 11, false, false},
        {"the first start with them open", 12, false, true},
        {"a later stage, never shown yet", 20, false, true},
        {"already shown once", 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed for each case; otherwise the mark of one case would silence the notice in the
        // next.
        SavePrefs::DeleteKey(kShownKey);
        if (c.alreadyShown)
            SavePrefs::SetInt(kShownKey, 1);
        StartMenu(c.stage);
        EXPECT_EQ(NoticeOpen(), c.shows);
        // The mark is written when the notice opens and not before: at stage 11 it must stay
        // unset, or the player would miss the notice later.
        EXPECT_EQ(SavePrefs::GetInt(kShownKey) != 0, c.shows || c.alreadyShown);
    }

    // Two starts with the key left alone in between, so the mark set by the first start itself has
    // to stop the second.
    SavePrefs::DeleteKey(kShownKey);
    StartMenu(12);
    ASSERT_TRUE(NoticeOpen());
    StartMenu(12);
    EXPECT_FALSE(NoticeOpen()) << "the next start does not show it again";
}

// Its button leads to the tournament board, and closing it sends the hint
// marker to the menu's tournament button.
TEST_F(BoardNoticeTournamentTest, ViewingTheModeOpensTheTournamentBoardAndTheHintFliesToItsButton) {
    SavePrefs::DeleteKey(kShownKey);
    StartMenu(12);
    ASSERT_TRUE(NoticeOpen());
    // The boards other steps opened over it.
    for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
        if (opened != kNoticeBoard)
            Board_UIs::Instance()->CloseBoard(opened);
    // A small stand-alone hint object for the effect manager to copy. It is inactive, so it does
    // not act as a marker itself.
    GameObject* hint = Templates::FromJson(nlohmann::json::parse(R"({"name": "Hint", "active": false, "components": [
            {"type": "PointerMove", "speed": 4}, {"type": "HintBoard"}]})"),
                                           "test hint");
    GameObject* effects = driver.Find("MenuScreen/Canvas/Effects");
    ASSERT_NE(effects, nullptr);
    EffectManager::Instance()->hintBoardSource = ObjectHandle(hint);
    // Both the source and the parent must be set before the button is pressed, as closing the
    // notice is what creates the marker.
    EffectManager::Instance()->hintBoardParent = ObjectHandle(effects);
    // Counted beforehand because the effects object may have other children; the new marker is
    // then the last one.
    const int markersBefore = effects->childCount();

    if (!TournamentPress(driver, "MenuScreen/Canvas/Boards/BoardNoticeTournament/Panel/ViewGameMode"))
        return;
    // Waits for the tournament board; by now the notice has closed and the marker exists.
    Settle();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(BoardOpen());
    ASSERT_EQ(effects->childCount(), markersBefore + 1);
    GameObject* marker = effects->GetChild(effects->childCount() - 1);
    // The position is read once the movement has ended, and the limit keeps a marker that never
    // arrives from hanging the test.
    ASSERT_TRUE(driver.RunUntil([&] { return !marker->GetComponent<PointerMove>()->IsMoving(); }, 600));
    // The marker stops within 0.1 of its target, back at scale 1.
    const Vector3 button = driver.Find("MenuScreen/Canvas/Tournament")->transform().position();
    EXPECT_LE(Vector2::Distance(marker->transform().position().XY(), button.XY()), 0.1f);
    EXPECT_EQ(marker->transform().localScale().x, 1);
}

} // namespace
} // namespace lw
