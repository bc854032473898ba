#include "battle/BattleFlowTestSupport.h"

#include "battle/flow/EnemyMotorStandIn.h"
#include "battle/hud/GamePlay_UIs.h"
#include "battle/map/Map.h"
#include "data/EncodingData.h"
#include "data/QuestValue.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include <functional>
#include <optional>

namespace lw::test {
namespace {

TEST(Stars, ByLivesLeft) {
    struct Case {
        int left, threshold, start, stars;
    };
    const Case cases[] = {
        {20, 10, 20, 3}, {19, 10, 20, 2}, {12, 10, 20, 2}, {10, 10, 20, 2}, {9, 10, 20, 1},
        {1, 10, 20, 1},  {5, 5, 10, 2},   {4, 5, 10, 1},   {10, 5, 10, 3},  {3, 2, 3, 3},
        {2, 2, 3, 2},    {1, 2, 3, 1},    {21, 10, 20, 3}, // lives won back by videos
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePlay_Controller::Stars(c.left, c.threshold, c.start), c.stars)
            << c.left << " left of " << c.start << ", threshold " << c.threshold;
}

class BattleEndTest : public BattleFlowTest {
protected:
    void CallEveryWave() {
        for (int i = 0; i < 60 * 60 && !controller()->callEndGame; ++i) {
            if (!spawner()->canCallEnemies())
                spawner()->CallNextWave();
            driver.Step();
        }
    }
};

// Test units that die at their spawn: every wave is called and emptied, and
// the battle is won with 3 stars, stored progress and its rewards.
TEST_F(BattleEndTest, VictoryAfterTheLastWaveWithStarsProgressAndRewards) {
    struct Case {
        int starsBefore;
        bool oneTimeGiven;
    };
    for (Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.starsBefore);
        SetPrefs(MakeMemoryPrefStore());
        if (c.starsBefore)
            GameDatas::SetStarsStage(1, GameLevel::normal, c.starsBefore);
        services = FakeBattleServices{};
        EventLog::ClearCaptured();
        Install({{{kPopper, 2}}, {{kPopper, 3}}});
        StartBattle();
        CallEveryWave();
        ASSERT_TRUE(RunToEnd());

        std::vector<nlohmann::json> end = Events("battle_end");
        ASSERT_EQ(end.size(), 1u);
        EXPECT_EQ(end[0]["victory"], true);
        EXPECT_EQ(end[0]["stars"], 3);
        EXPECT_EQ(end[0]["wave"], 2);
        EXPECT_EQ(Events("enemy_killed").size(), 5u);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
        EXPECT_TRUE(spawner()->callAllEnemies);
        EXPECT_TRUE(state()->IsPauseGame());
        EXPECT_EQ(Time::timeScale(), 0);

        EXPECT_EQ(GameDatas::StageCurrent(), 2);
        EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 3);
        EXPECT_EQ(services.boardsOpened, std::vector<std::string>{"BoardVictory"});
        EXPECT_EQ(services.victoryStars, 3);
        EXPECT_EQ(services.victoryOneTime, 1u);
        EXPECT_EQ(services.victoryGifts, c.oneTimeGiven ? 2u : 1u);
        EXPECT_EQ(GameDatas::Gem(), c.oneTimeGiven ? 80 : 30);
        EXPECT_EQ(QuestValue::countStageWin(), 1);
        EXPECT_NE(std::find(services.sounds.begin(), services.sounds.end(), "victory"), services.sounds.end());
        EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "first_wave"), 1);
        EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "last_wave"), 1);
    }
}

// A stage whose wave table is empty is a content fault: the battle ends at
// once without a victory, says why, and stores and grants nothing.
TEST_F(BattleEndTest, AStageWithoutWavesEndsUnwon) {
    Install({});
    StartBattle();
    ASSERT_TRUE(RunToEnd());
    std::vector<nlohmann::json> end = Events("battle_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["victory"], false);
    EXPECT_EQ(end[0]["stars"], 0);
    EXPECT_EQ(services.boardsOpened, std::vector<std::string>{"BoardDefeat"});
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 0);
    EXPECT_EQ(GameDatas::Gem(), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("empty wave table"), std::string::npos) << errors.front();
}

// Writes land in units, as a store on disk commits them: each write outside
// a batch is one unit, a batch is one at its commit. `dies` picks the unit at
// which the process is killed: that unit and every later one never land.
// What the process reads is what it wrote; `durable` is what a restart finds.
class KilledStore final : public IPrefStore {
public:
    std::function<bool(const std::vector<std::string>& plainKeys)> dies;
    std::unique_ptr<IPrefStore> durable = MakeMemoryPrefStore();

    void SetInt(std::string_view key, int32_t value) override {
        m_live->SetInt(key, value);
        Write(key, [k = std::string(key), value](IPrefStore& s) { s.SetInt(k, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        m_live->SetFloat(key, value);
        Write(key, [k = std::string(key), value](IPrefStore& s) { s.SetFloat(k, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        m_live->SetString(key, value);
        Write(key, [k = std::string(key), v = std::string(value)](IPrefStore& s) { s.SetString(k, v); });
    }
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return m_live->GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return m_live->GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return m_live->GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return m_live->HasKey(key); }
    void DeleteKey(std::string_view key) override {
        m_live->DeleteKey(key);
        Write(key, [k = std::string(key)](IPrefStore& s) { s.DeleteKey(k); });
    }
    void DeleteAll() override {
        m_live->DeleteAll();
        Write("*", [](IPrefStore& s) { s.DeleteAll(); });
    }
    std::vector<std::string> Keys() const override { return m_live->Keys(); }
    void BeginBatch() override { ++m_depth; }
    bool CommitBatch() override {
        if (--m_depth == 0)
            Land();
        return !m_dead;
    }

private:
    void Write(std::string_view key, std::function<void(IPrefStore&)> write) {
        std::optional<std::string> plain = EncodingData::DecodeKey(std::string(key));
        m_keys.push_back(plain ? *plain : std::string(key));
        m_writes.push_back(std::move(write));
        if (m_depth == 0)
            Land();
    }
    void Land() {
        if (!m_dead && dies && dies(m_keys))
            m_dead = true;
        if (!m_dead)
            for (auto& w : m_writes)
                w(*durable);
        m_writes.clear();
        m_keys.clear();
    }

    std::unique_ptr<IPrefStore> m_live = MakeMemoryPrefStore();
    std::vector<std::function<void(IPrefStore&)>> m_writes;
    std::vector<std::string> m_keys;
    int m_depth = 0;
    bool m_dead = false;
};

// A kill while the victory is stored leaves its stars and its gifts together
// or neither; the replay after a lost result grants the one-time gifts.
TEST_F(BattleEndTest, AKillWhileAVictoryIsStoredLosesAllOfItOrNone) {
    auto holdsStars = [](const std::vector<std::string>& keys) {
        return std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return k.starts_with("StarsLevel"); });
    };
    struct Case {
        const char* name;
        bool killAtTheStars; // else at the first write after them
        int gemAfterKill, starsAfterKill, gemAfterReplay;
    };
    const Case cases[] = {{"killed as the stars land", true, 0, 0, 80}, {"killed after the stars", false, 80, 3, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto killed = std::make_unique<KilledStore>();
        bool starsLanded = false;
        killed->dies = [&, kill = c.killAtTheStars](const std::vector<std::string>& keys) {
            if (kill)
                return holdsStars(keys);
            bool dies = starsLanded;
            starsLanded = starsLanded || holdsStars(keys);
            return dies;
        };
        KilledStore* raw = killed.get();
        SetPrefs(std::move(killed));
        services = FakeBattleServices{};
        errors.clear();
        Install({{{kPopper, 1}}});
        StartBattle();
        CallEveryWave();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(Events("battle_end").back()["stars"], 3);

        // The restart finds what had landed.
        std::unique_ptr<IPrefStore> durable = std::move(raw->durable);
        SetPrefs(std::move(durable));
        EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), c.starsAfterKill);
        EXPECT_EQ(GameDatas::Gem(), c.gemAfterKill);
        EXPECT_EQ(GameDatas::StageCurrent(), c.starsAfterKill ? 2 : 1);

        errors.clear();
        services = FakeBattleServices{};
        Install({{{kPopper, 1}}});
        StartBattle();
        CallEveryWave();
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 3);
        EXPECT_EQ(GameDatas::Gem(), c.gemAfterReplay);
    }
}

// With canEndGame held the empty map after the last wave wins nothing until
// it is released.
TEST_F(BattleEndTest, AHeldVictoryWaitsForCanEndGame) {
    Install({{{kPopper, 1}}});
    StartBattle();
    spawner()->canEndGame = false;
    CallEveryWave();
    driver.AdvanceSeconds(10);
    EXPECT_FALSE(controller()->callEndGame);
    spawner()->canEndGame = true;
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Events("battle_end")[0]["victory"], true);
}

// Nothing kills the walkers: they leak until the lives are gone, the battle
// is lost once, and nothing is stored.
TEST_F(BattleEndTest, DefeatWhenTheLivesRunOut) {
    Install({{{kWalker, 24, 0.2f}}});
    StartBattle();
    spawner()->CallNextWave();
    ASSERT_TRUE(RunToEnd());

    std::vector<nlohmann::json> end = Events("battle_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["victory"], false);
    EXPECT_EQ(end[0]["stars"], 0);
    EXPECT_EQ(GamePlay_Data::Healthy(), 0);
    EXPECT_GE(Events("enemy_exit").size(), 20u);
    EXPECT_EQ(Events("lives").back()["lives"], 0);
    EXPECT_EQ(services.boardsOpened, std::vector<std::string>{"BoardDefeat"});
    EXPECT_EQ(GameDatas::StageCurrent(), 1);
    EXPECT_EQ(GameDatas::GetStarsStage(1, GameLevel::normal), 0);
    EXPECT_EQ(QuestValue::countStageWin(), 0);
    // The end sequence waited 5 s of game time after the last life went.
    std::vector<nlohmann::json> lives = Events("lives");
    auto zero = std::find_if(lives.begin(), lives.end(), [](const nlohmann::json& e) { return e["lives"] == 0; });
    ASSERT_NE(zero, lives.end());
    EXPECT_NEAR(end[0]["t"].get<double>() - (*zero)["t"].get<double>(), 5.0, 0.05);
}

// Two enemies reaching the exit in the same frame with one life left: the
// lives stop at 0 and the battle ends once.
TEST_F(BattleEndTest, TwoLeaksInOneFramePastTheLastLifeEndTheBattleOnce) {
    Install({{{kSitter, 1}}});
    StartBattle();
    driver.Step(3);
    GamePlay_Data::SetHealthy(1);
    const EnemyDatabase* walker = ResourcesData::GetEnemyDatabase(kWalker);
    const lw::Road& road = Map::GetWays(WayType::normal, MovementType::road)->front();
    for (int lane : {1, 2}) {
        GameObject* enemy = spawner()->GetEnemy(kWalker);
        ASSERT_NE(enemy, nullptr);
        enemy->transform().SetPosition(road[size_t(lane)].front());
        auto* motor = enemy->AddComponent<EnemyMotorStandIn>();
        motor->database = walker;
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
        motor->SetPath(road, lane, 0);
    }
    ASSERT_TRUE(RunToEnd());

    std::vector<nlohmann::json> exits = Events("enemy_exit");
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0]["frame"], exits[1]["frame"]);
    EXPECT_EQ(Events("battle_end").size(), 1u);
    EXPECT_EQ(services.boardsOpened, std::vector<std::string>{"BoardDefeat"});
    EXPECT_EQ(GamePlay_Data::Healthy(), 0);
    driver.AdvanceRealSeconds(10);
    EXPECT_EQ(Events("battle_end").size(), 1u);
}

// A tournament result upload that never answers still opens the result
// board, with the failure, after the bounded wait in real time (a paused
// battle does not hold it); a late answer is ignored. An answer in time opens
// it once with that answer.
TEST_F(BattleEndTest, TournamentUploadAnswersOrTimesOut) {
    struct Case {
        double answerAfter; // real seconds after the upload; < 0: never
        bool answer;
        bool success;
        double boardAfter;
    };
    for (Case c : {Case{-1, true, false, GamePlay_Controller::kUploadTimeout}, Case{3, true, true, 3}}) {
        SCOPED_TRACE(c.answerAfter);
        SetPrefs(MakeMemoryPrefStore());
        services = FakeBattleServices{};
        services.holdUpload = true;
        EventLog::ClearCaptured();
        GameSetup::gameMode = GameMode::tournament;
        Install({{{kSitter, 1}}, {{kSitter, 1}}});
        StartBattle();
        driver.Step(3);
        EXPECT_EQ(GameDatas::GetCountPlayTournament(TournamentType::normal), 1) << "the game is counted at its start";
        ASSERT_FALSE(Events("wave_called").empty());
        EXPECT_EQ(Events("wave_called")[0]["by"], "self"); // tournament waves call themselves
        driver.AdvanceSeconds(2);

        controller()->CallEndGame(false);
        ASSERT_TRUE(driver.RunUntil([&] { return !services.tournamentUploads.empty(); }, 6 * 60));
        ASSERT_EQ(services.tournamentUploads.size(), 1u);
        EXPECT_EQ(services.tournamentUploads[0].wave, GamePlay_Data::WaveCurrent());
        EXPECT_TRUE(services.tournamentBoards.empty());
        EXPECT_EQ(Time::timeScale(), 0);

        if (c.answerAfter >= 0) {
            driver.AdvanceRealSeconds(c.answerAfter);
            services.pendingUpload(c.answer);
        } else {
            driver.AdvanceRealSeconds(c.boardAfter - 1);
            EXPECT_TRUE(services.tournamentBoards.empty());
            driver.AdvanceRealSeconds(1.1);
        }
        ASSERT_EQ(services.tournamentBoards.size(), 1u);
        EXPECT_EQ(services.tournamentBoards[0].success, c.success);
        EXPECT_EQ(services.boardsOpened, std::vector<std::string>{"BoardUpdateTournament"});
        EXPECT_TRUE(GamePlay_Controller::EndSequenceDone());
        ASSERT_EQ(Events("battle_end").size(), 1u);

        driver.AdvanceRealSeconds(GamePlay_Controller::kUploadTimeout + 1);
        if (services.pendingUpload)
            services.pendingUpload(true);
        EXPECT_EQ(services.tournamentBoards.size(), 1u);
        EXPECT_EQ(Events("battle_end").size(), 1u);
    }
}

// Without the online services the stand-in stores nothing and says so: the
// arena's result board opens at once with the failure.
TEST_F(BattleEndTest, ArenaUploadWithoutServicesReportsFailure) {
    SetBattleServices(nullptr);
    GameSetup::gameMode = GameMode::arena;
    Install({{{kSitter, 1}}});
    StartBattle();
    driver.Step(3);
    controller()->CallEndGame(true);
    driver.AdvanceSeconds(5.1);
    driver.Step();
    EXPECT_TRUE(GamePlay_Controller::EndSequenceDone());
    bool posted = false, board = false;
    for (const nlohmann::json& e : Events("service_call")) {
        if (e["service"] == "ArenaAPI")
            posted = true;
        if (e["service"] == "BoardUpdateTournament") {
            board = true;
            EXPECT_EQ(e["success"], false);
        }
    }
    EXPECT_TRUE(posted);
    EXPECT_TRUE(board);
}

// A board opened over the battle pauses it and hides the HUD; closing it
// resumes. A board the scene does not hold leaves the battle running.
TEST_F(BattleEndTest, OpenBoardPausesAndCloseBoardResumes) {
    Install({{{kSitter, 1}}});
    StartBattle();
    driver.Step(2);
    EXPECT_EQ(controller()->OpenBoard("BoardIntroduceAndor"), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(GamePlay_UIs::Instance()->ActiveUI());

    services.boardObject = CreateObject("BoardEquipmentCollection");
    EXPECT_EQ(controller()->OpenBoard("BoardEquipmentCollection"), services.boardObject);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(GamePlay_UIs::Instance()->ActiveUI());
    controller()->CloseBoard("BoardEquipmentCollection");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(GamePlay_UIs::Instance()->ActiveUI());
}

// The counters and buttons fade out when the battle ends, won or lost, so
// that they neither show over the closing board nor take a press; the
// boards, which share the HUD's canvas, stay untouched.
TEST_F(BattleEndTest, TheHudHidesWhenTheBattleEnds) {
    for (bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        SetPrefs(MakeMemoryPrefStore());
        services = FakeBattleServices{};
        EventLog::ClearCaptured();
        if (victory)
            Install({{{kPopper, 2}}});
        else
            Install({{{kWalker, 24, 0.2f}}});
        StartBattle();
        Animator* anim = GamePlay_UIs::Instance()->uiAnim.Get();
        ASSERT_NE(anim, nullptr) << "the HUD root's animator is wired";
        CanvasGroup* hud = anim->gameObject()->GetComponent<CanvasGroup>();
        ASSERT_NE(hud, nullptr);
        driver.AdvanceSeconds(1);
        EXPECT_FLOAT_EQ(hud->alpha, 1) << "shown during the battle";
        EXPECT_TRUE(hud->blocksRaycasts);
        if (victory)
            CallEveryWave();
        else
            spawner()->CallNextWave();
        ASSERT_TRUE(RunToEnd());
        driver.Step(2);
        EXPECT_EQ(Events("battle_end").at(0)["victory"], victory);
        EXPECT_TRUE(anim->IsCurrentState("hide"));
        EXPECT_FLOAT_EQ(hud->alpha, 0);
        EXPECT_FALSE(hud->blocksRaycasts);
        EXPECT_FALSE(hud->interactable);
        const CanvasGroup* own = driver.FindComponent<CanvasGroup>("GamePlay/HUD/Boards");
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->ignoreParentGroups);
        EXPECT_FLOAT_EQ(own->alpha, 1);
    }
}

} // namespace
} // namespace lw::test
