#pragma once
// A real battle scene on a small fixture: a store in memory, a content
// registry of a few test enemies, fixture maps and wave tables (one stage of
// each mode), recording fakes of the services the battle calls, and the
// battle's own templates beside the test units' templates in a temporary
// assets folder.

#include "battle/BattleComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectManager.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/GamePlay_UIs.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/GamePlay_State.h"
#include "battle/state/IBattleServices.h"
#include "data/DataSpawnEnemy.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSettings.h"
#include "data/GameSetup.h"
#include "data/GiftKinds.h"
#include "data/HeroDatabase.h"
#include "data/IOnlineServices.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "data/RewardsVictory.h"
#include "platform/Assets.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/testing/TestDriver.h"
#include "shell/GameScenes.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "support/LogRecorder.h"
#include "support/TempAssets.h"

#include "ResetBattleState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lw::test {

// A test enemy's death: on knock-down it leaves the count and play, as the
// enemies' own death handling does; with dieOnSpawn it falls one frame
// after it is spawned.
class TestEnemyDeath final : public Component, public IObjectInit {
public:
    bool dieOnSpawn = false;
    // The kill reward it reports (it pays nothing).
    int gold = 0;

    void Awake() override {
        if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>())
            h->onKnockedDown.Add([this] {
                GamePlay_SpawnEnemies::EnemyKilled(gameObject(), gold);
                gameObject()->GetComponent<ObjectInit>()->DestroyObject();
            });
    }
    void Init() override {
        if (dieOnSpawn)
            StartCoroutine(IEDie());
    }
    Routine IEDie() {
        co_await WaitNextFrame{};
        if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>())
            h->KnockedDown();
    }
    static void Reflect(Fields<TestEnemyDeath>& f) {
        f.Field("dieOnSpawn", &TestEnemyDeath::dieOnSpawn).Field("gold", &TestEnemyDeath::gold);
    }
};

class FakeBattleServices : public IBattleServices {
public:
    std::vector<std::string> boardsOpened;
    std::vector<std::string> sounds;
    int victoryStars = -1;
    size_t victoryGifts = 0;
    size_t victoryOneTime = 0;
    struct Result {
        bool success;
        int wave;
        double time;
    };
    std::vector<Result> tournamentBoards;
    // Upload answers: at once with `uploadAnswer`, or held in `pendingUpload`.
    bool holdUpload = false;
    bool uploadAnswer = true;
    std::function<void(bool)> pendingUpload;
    std::vector<TournamentRankData> tournamentUploads;
    std::vector<ArenaRoomPlayerData> arenaUploads;
    int pauses = 0;
    int winCounts = 0;
    int menuLoads = 0;
    std::vector<std::string> notices;
    // Rewarded videos: loaded or not; a shown one is watched to its reward.
    bool videoLoaded = false;
    int videosShown = 0;
    // The confirm popup's answer.
    bool confirmOk = false;
    int confirms = 0;

    // What an opened board answers: none (a board the scene does not hold)
    // unless the test gives one.
    GameObject* boardObject = nullptr;

    GameObject* OpenAndReturnBoard(std::string_view boardName) override {
        boardsOpened.emplace_back(boardName);
        return boardObject;
    }
    void CloseBoard(std::string_view) override {}
    void SetupBoardVictory(int stars, const std::vector<std::unique_ptr<Gift>>& gifts,
                           const std::vector<std::unique_ptr<Gift>>& oneTime) override {
        victoryStars = stars;
        victoryGifts = gifts.size();
        victoryOneTime = oneTime.size();
    }
    void SetupBoardUpdateTournament(bool success, int wave, double durationSeconds) override {
        tournamentBoards.push_back({success, wave, durationSeconds});
    }
    void PushConfirm(const std::string&, std::function<void()> ok, std::function<void()> cancel) override {
        ++confirms;
        std::function<void()>& answer = confirmOk ? ok : cancel;
        if (answer)
            answer();
    }
    void PushNotice(std::string_view key) override { notices.emplace_back(key); }
    void ReloadScene() override {}
    void LoadMenu() override { ++menuLoads; }
    bool IsLoadedVideoRewarded() override { return videoLoaded; }
    void WatchRewardedVideo(std::function<void()> onComplete) override {
        ++videosShown;
        if (onComplete)
            onComplete();
    }
    float PlayMusicStatic(std::string_view) override { return 60; }
    AudioSource* PlaySound(std::string_view key) override {
        sounds.emplace_back(key);
        return nullptr;
    }
    void PauseAudio() override { ++pauses; }
    void UnPauseAudio() override {}
    void LogEventPlayGame(int) override {}
    void LogEventWinGame(int) override {}
    void LogEventDefeatGame(int, int) override {}
    void LogEventWatchVideo(std::string_view) override {}
    void AddCountStageWin() override { ++winCounts; }
    void UploadMineData(const TournamentRankData& data, TournamentType, std::function<void(bool)> callback) override {
        tournamentUploads.push_back(data);
        Answer(std::move(callback));
    }
    void PostData(const ArenaRoomPlayerData& data, std::function<void(bool)> callback) override {
        arenaUploads.push_back(data);
        Answer(std::move(callback));
    }

private:
    void Answer(std::function<void(bool)> callback) {
        if (holdUpload)
            pendingUpload = std::move(callback);
        else
            callback(uploadAnswer);
    }
};

// One group of a fixture wave.
struct GroupSpec {
    EnemyID enemy;
    int count;
    float timeSpawn = 0.5f;
    float timeSpawnGroup = 0;
    int pathIndexNormal = -1;
};
using WaveSpec = std::vector<GroupSpec>;

inline constexpr EnemyID kWalker = EnemyID::enemy0; // walks its lane and leaks
inline constexpr EnemyID kPopper = EnemyID::enemy1; // dies one frame after its spawn
inline constexpr EnemyID kSitter = EnemyID::enemy2; // stands still until a test knocks it down

class BattleFlowTest : public ::testing::Test {
protected:
    BattleFlowTest() {
        RegisterShellComponents();
        RegisterGameSceneComponents();
        RegisterBattleComponents();
        ComponentRegistry::Register<TestEnemyDeath>("TestEnemyDeath");
        ResetBattleState(1, 5);
        SetBattleServices(&services);
        SetOnlineServices(nullptr);
        GameSettings::SetInstance(GameSettings{});
        MakeAssets();
        BattleScene::Register();
        m_errorLog.Listen(LogLevel::Error);
    }
    ~BattleFlowTest() override {
        m_errorLog.Stop();
        SetBattleServices(nullptr);
        TimeGame::SetTimeScale(1);
        TimeGame::SetTimeScaleAds(1);
        ResourcesData::Unload();
    }

    // A straight road along y = `y` from x = -10 to 10 (length 20), `lanes` wide.
    static RoadDefinition Road(float y, int countLand = 3, MovementType type = MovementType::road) {
        RoadDefinition r;
        r.name = "Road" + std::to_string(int(y));
        r.type = type;
        r.countLand = countLand;
        r.points = {{-10, y}, {0, y}, {10, y}};
        return r;
    }

    // Installs the fixture registry: the three test enemies (the walker at
    // `walkerSpeed` units per second) and stage 1 of each mode on `roads`
    // with the given waves.
    void Install(const std::vector<WaveSpec>& waves, std::vector<RoadDefinition> roads = {Road(0)},
                 float walkerSpeed = 10) {
        auto res = std::make_unique<ResourcesData>();
        auto enemy = [&](EnemyID id, const char* source, float speed, float maxHp) {
            auto d = std::make_unique<EnemyDatabase>();
            d->enemyID = id;
            d->source = source;
            d->smallIcon = std::string(source) + "_icon";
            auto data = std::make_unique<EnemyData>();
            data->speedMovement = speed;
            data->maxHp = maxHp;
            d->data = std::move(data);
            res->enemyDatabases.push_back(std::move(d));
        };
        enemy(kWalker, "test/Walker", walkerSpeed, 100);
        enemy(kPopper, "test/Popper", 0, 10);
        enemy(kSitter, "test/Sitter", 0, 50);
        InstallStage(std::move(res), waves, std::move(roads));
    }

    // Completes `res` with Andor, stage 1 of each mode on `roads` with the
    // given waves and its victory gifts (a gem, and a one-time gem when
    // `oneTimeGifts`), and installs it.
    void InstallStage(std::unique_ptr<ResourcesData> res, const std::vector<WaveSpec>& waves,
                      std::vector<RoadDefinition> roads, bool oneTimeGifts = true) {
        res->heroDatabases.push_back(HeroDatabase::Make(HeroID::andor));
        MapDatabase map;
        map.stage = 1;
        map.geometry.roads = std::move(roads);
        res->mapDatabases.push_back(map);
        res->mapTournamentDatabases.push_back(map);

        DataSpawnEnemy table;
        for (const WaveSpec& w : waves) {
            DataSpawnEnemy::Wave wave;
            for (const GroupSpec& g : w) {
                DataSpawnEnemy::Wave::Group group;
                group.enemyID = g.enemy;
                group.count = g.count;
                group.timeSpawn = g.timeSpawn;
                group.timeSpawnGroup = g.timeSpawnGroup;
                group.pathIndexNormal = g.pathIndexNormal;
                wave.groups.push_back(group);
            }
            table.waves.push_back(wave);
        }
        res->dataSpawnEnemiesNormal.push_back(table);
        res->dataSpawnEnemiesTournament.push_back(table);

        m_gem = std::make_unique<GemGift>();
        m_gem->name = "GiftGem";
        m_gem->count = 1;
        RewardsVictory rewards;
        for (int level = 0; level < 3; ++level) {
            RewardsVictory::GiftForLevel l;
            l.giftVictories.push_back(GiftPack{m_gem.get(), 30});
            if (oneTimeGifts)
                l.giftVictoriesOneTime.push_back(GiftPack{m_gem.get(), 50});
            rewards.giftForLevels.push_back(l);
        }
        res->rewardsVictories.push_back(rewards);
        res->countStage = 1;
        ResourcesData::Install(std::move(res));
    }

    // Loads the battle scene; the time scale starts at 1, as after the
    // loading screen.
    void StartBattle() {
        TimeGame::SetTimeScale(1);
        driver.LoadScene(BattleScene::kSceneName);
        // As a stage script with its own opening does, the flow's tests let
        // the first wave come without the opening camera move.
        if (skipOpeningMove)
            if (Camera_ViewStart* opening = Camera_ViewStart::Instance())
                opening->SetEnabled(false);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    GamePlay_SpawnEnemies* spawner() const { return GamePlay_SpawnEnemies::Instance(); }
    GamePlay_Controller* controller() const { return GamePlay_Controller::Instance(); }
    GamePlay_State* state() const { return GamePlay_State::Instance(); }

    // The indicators shown now.
    std::vector<Direct*> Indicators() const {
        std::vector<Direct*> out;
        if (DirectManager* m = DirectManager::Instance())
            for (const Handle<Direct>& h : m->directObjs)
                if (Direct* d = h.Get())
                    out.push_back(d);
        return out;
    }

    std::vector<nlohmann::json> Events(std::string_view type) const { return EventLog::OfType(type); }

    // Steps until the battle's end sequence has run (bounded).
    bool RunToEnd(int maxFrames = 60 * 600) {
        return driver.RunUntil([] { return GamePlay_Controller::EndSequenceDone(); }, maxFrames);
    }

    FakeBattleServices services;
    TestDriver driver;
    bool skipOpeningMove = true;
    std::vector<std::string> errors;

private:
    void MakeAssets() {
        // The battle root nests the towers', allies' and item bar's slots, whose
        // components live in libraries above the battle core; here they are
        // empty objects, so the root loads with the battle core's components.
        m_assets.LinkFolderStubbing("templates/battle", {"Towers", "Allies", "ItemBar", "HeroHud"});
        m_assets.LinkTextsAndSettings();
        m_assets.Write("test/Walker", R"({"name": "Walker"})");
        const char* unit = R"({"name": "%s", "components": [
            {"type": "ObjectInit"}, {"type": "Base_Data", "data": {"kind": "EnemyData", "maxHp": 10, "timeAttack": 1}},
            {"type": "Body"}, {"type": "Base_Healthy"}, {"type": "Base_Affect"},
            {"type": "TestEnemyDeath", "dieOnSpawn": %s, "gold": 5}]})";
        char buf[1024];
        std::snprintf(buf, sizeof buf, unit, "Popper", "true");
        m_assets.Write("test/Popper", buf);
        std::snprintf(buf, sizeof buf, unit, "Sitter", "false");
        m_assets.Write("test/Sitter", buf);
        m_assets.Use();
    }

    TempAssets m_assets{"battle-flow"};
    LogRecorder m_errorLog{errors};
    std::unique_ptr<GemGift> m_gem;
};

} // namespace lw::test
