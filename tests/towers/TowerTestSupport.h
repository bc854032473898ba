/*
 * Runs real battles for tower tests. The fixture's constructor registers the components, puts the
 * recording fake in place of the battle's services and writes the templates. A test then calls
 * Install, which hands the content to ResourcesData, and after it StartBattle, which loads the
 * scene that reads this content. From there the static helpers go from a named point or a built
 * tower to the element that counts its attacks, while logged errors gather in a list. Services,
 * settings, content and time scale are process-wide state, so the destructor detaches the fakes,
 * unloads the content and restores the time scale.
 */
#pragma once
// The real battle scene on a small fixture, for the towers: a store in
// memory, a content registry of three tower kinds (two playable test kinds
// and one whose template carries no attack yet), one stage whose geometry
// has three tower points, the battle's own templates and the tower point
// template beside the test towers' templates in a temporary assets folder,
// and recording fakes of the services the battle calls.
//
// Fixture prices: the archer kind costs 70, 105, 150 on its normal levels,
// 200 and 250 on branch 1, 300 on branch 2 (so a level-2 tower has cost 175);
// the turret kind costs 80, 120, 160, does not combine and has one node per
// branch. The test towers' elements count their attacks.

#include "battle/BattleComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/ObjectInit.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/DataSpawnEnemy.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSettings.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/IOnlineServices.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "data/RewardsVictory.h"
#include "data/TowerData.h"
#include "data/TowerDatabase.h"
#include "platform/Assets.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/testing/TestDriver.h"
#include "shell/GameScenes.h"
#include "shell/GameShellServices.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "towers/Tower.h"
#include "towers/TowerComponents.h"
#include "towers/TowerElement_Attack.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/Tower_Ability.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"

#include "battle/ResetBattleState.h"
#include "support/LogRecorder.h"
#include "support/TempAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lw::test {

// The same layer is written twice more as plain numbers in the JSON below: "layer": 8 on the
// target, and the mask 256 = 1 << 8 in layerOpponent of the towers. Change all of them together,
// or the towers look for targets on another layer.
inline constexpr int kTargetLayer = 8;

// Counts the attacks of its level and remembers the frame of each.
class TestTowerElement final : public TowerElement_Attack {
public:
    // Each level object in TowerTemplate has an element of its own, so a count does not carry over
    // from one level to the next.
    int attacks = 0;
    // Grows together with attacks; the difference of two neighbouring entries is the time between
    // those attacks.
    std::vector<double> times;
    // Not owned, and null until the first attack. It keeps pointing at the last target after the
    // attack is over.
    GameObject* lastTarget = nullptr;
    // Only records: the target loses no hp, so a test can let a tower fire for as long as it likes
    // without killing anything.
    void Attack(GameObject* target) override {
        ++attacks;
        times.push_back(Time::time());
        lastTarget = target;
    }
};

// The upper tower's bonus of the fixture's archer kind: the point's range + 20 %.
class TestRangeAbility final : public Tower_Ability {
public:
    // Tells a bonus applied twice from one applied once, without working back from the range.
    int forced = 0;
    void ForceAbility(TowerPoint& point) override {
        ++forced;
        // Added, not multiplied: a factor of 1 becomes 1.2, and a second call makes it 1.4, not
        // 1.44.
        point.ability.xRange += 0.2f;
        ShowPop("RangeTowerPop");
    }
};

class FakeTowerServices : public IBattleServices {
public:
    std::vector<std::string> sounds;
    std::vector<std::string> notices;
    GameObject* OpenAndReturnBoard(std::string_view) override { return nullptr; }
    void CloseBoard(std::string_view) override {}
    void SetupBoardVictory(int, const std::vector<std::unique_ptr<Gift>>&,
                           const std::vector<std::unique_ptr<Gift>>&) override {}
    void SetupBoardUpdateTournament(bool, int, double) override {}
    // Answers every question with "cancel" before returning; the confirm callback is never run.
    // Code that asks must therefore cope with an answer that arrives inside its own call.
    void PushConfirm(const std::string&, std::function<void()>, std::function<void()> cancel) override {
        if (cancel)
            cancel();
    }
    void PushNotice(std::string_view key) override { notices.emplace_back(key); }
    void ReloadScene() override {}
    void LoadMenu() override {}
    float PlayMusicStatic(std::string_view) override { return 60; }
    // Records the key and returns null, so a caller gets no audio source to work on.
    AudioSource* PlaySound(std::string_view soundKey) override {
        sounds.emplace_back(soundKey);
        return nullptr;
    }
    void PauseAudio() override {}
    void UnPauseAudio() override {}
    void LogEventPlayGame(int) override {}
    void LogEventWinGame(int) override {}
    void LogEventDefeatGame(int, int) override {}
    void LogEventWatchVideo(std::string_view) override {}
    bool IsLoadedVideoRewarded() override { return false; }
    // Drops the callback, so no reward is ever granted, in keeping with IsLoadedVideoRewarded
    // being false.
    void WatchRewardedVideo(std::function<void()>) override {}
    // Uploads fail at once, inside the call. Unlike in PushConfirm the callback is not tested
    // first, so it must not be empty.
    void UploadMineData(const TournamentRankData&, TournamentType, std::function<void(bool)> cb) override { cb(false); }
    void PostData(const ArenaRoomPlayerData&, std::function<void(bool)> cb) override { cb(false); }
    // Counts exact matches over the fixture's whole life; to measure one action, take the
    // difference of the counts before and after it.
    int Count(std::string_view key) const {
        int n = 0;
        for (const std::string& s : sounds)
            n += s == key;
        return n;
    }
};

// Price and range come first so that the rest can be left out: {70, 3} means price 70, range 3, an
// attack time of 1.5 and damage 100.
struct LevelSpec {
    int price;
    float range;
    float timeAttack = 1.5f;
    float damage = 100;
};

class TowerBattleTest : public ::testing::Test {
protected:
    static constexpr const char* kPoint1 = "TowerPoint (1)";
    static constexpr const char* kPoint2 = "TowerPoint (2)";
    static constexpr const char* kPoint3 = "TowerPoint (3)";

    // Does all that does not depend on mode or stage. No scene is loaded here, so a derived
    // fixture can still add templates or change settings first.
    TowerBattleTest() {
        RegisterShellComponents();
        RegisterGameSceneComponents();
        RegisterBattleComponents();
        RegisterTowerComponents();
        // The game's texts, as the game's scenes install them.
        GameShellServices::Install();
        // These names must equal the "type" strings in TowerTemplate.
        ComponentRegistry::Register<TestTowerElement>("TestTowerElement");
        ComponentRegistry::Register<TestRangeAbility>("TestRangeAbility");
        ResetBattleState(1, 5);
        SetBattleServices(&services);
        SetOnlineServices(nullptr);
        GameSettings::SetInstance(GameSettings{});
        GameDatas::SetTowersUsed({TowerID::archer, TowerID::turret, TowerID::wizard});
        MakeAssets();
        BattleScene::Register();
        // Comes last, so errors logged during the setup above are not collected.
        m_errorLog.Listen(LogLevel::Error);
    }
    // Stops the recorder first, then takes the global pointers away while the services member is
    // still alive; members are destroyed only after this body.
    ~TowerBattleTest() override {
        m_errorLog.Stop();
        SetBattleServices(nullptr);
        SetShellServices(nullptr);
        TimeGame::SetTimeScale(1);
        ResourcesData::Unload();
    }

    // Turns price lists into a database, keeping their order, so the first spec is the first level
    // of its list. The source is both the template's path and the stem of the icon name:
    // "test/TowerArcher" gives "test/TowerArcher_icon".
    static std::unique_ptr<TowerDatabase> Kind(TowerID id, const char* source, std::vector<LevelSpec> normals,
                                               std::vector<LevelSpec> branch1, std::vector<LevelSpec> branch2,
                                               bool combine = true) {
        auto d = TowerDatabase::Make(id);
        d->towerID = id;
        d->source = source;
        d->icon = std::string(source) + "_icon";
        d->iconUpgraderBranch1 = {"branch1", "branch1_last"};
        d->iconUpgraderBranch2 = {"branch2", "branch2_last"};
        d->branchLastSounds = {"branch1_sound", "branch2_sound"};
        d->combine = combine;
        auto fill = [](std::vector<std::unique_ptr<BaseData>>& list, const std::vector<LevelSpec>& specs) {
            for (const LevelSpec& s : specs) {
                auto t = std::make_unique<TowerData>();
                t->price = s.price;
                t->range = s.range;
                t->timeAttack = s.timeAttack;
                t->damage = s.damage;
                list.push_back(std::move(t));
            }
        };
        fill(d->dataNormals, normals);
        fill(d->dataBranch1, branch1);
        fill(d->dataBranch2, branch2);
        return d;
    }

    // Installs the fixture registry; `mode` and `stage` pick the build time
    // (instant on stage 1 of normal mode).
    void Install(GameMode mode = GameMode::normal, int stage = 1) {
        // Both are static and the destructor leaves them as they are; each Install writes both, so
        // a plain call goes back to stage 1 of normal mode.
        GameSetup::gameMode = mode;
        GameSetup::stageSelect = stage;
        auto res = std::make_unique<ResourcesData>();
        res->heroDatabases.push_back(HeroDatabase::Make(HeroID::andor));
        res->towerDatabases.push_back(Kind(TowerID::archer, "test/TowerArcher", {{70, 3}, {105, 3.5f}, {150, 4}},
                                           {{200, 4.5f}, {250, 5}}, {{300, 5.5f}}));
        res->towerDatabases.push_back(Kind(TowerID::turret, "test/TowerTurret", {{80, 2.5f}, {120, 2.6f}, {160, 2.7f}},
                                           {{220, 3}}, {{230, 3.1f}}, false));
        // One normal level and two empty branches; its template is a bare object without even a
        // Tower component.
        res->towerDatabases.push_back(Kind(TowerID::wizard, "test/TowerWizard", {{90, 3}}, {}, {}));

        auto enemy = std::make_unique<EnemyDatabase>();
        enemy->enemyID = EnemyID::enemy0;
        enemy->source = "test/Target";
        enemy->smallIcon = "target_icon";
        auto data = std::make_unique<EnemyData>();
        // The same figure as maxHp in the target's template; keep them equal. At the default
        // damage of 100 it takes 10,000 plain hits to use it up.
        data->maxHp = 1e6f;
        enemy->data = std::move(data);
        res->enemyDatabases.push_back(std::move(enemy));

        MapDatabase map;
        map.stage = stage;
        RoadDefinition road;
        road.name = "Road0";
        // The road lies 6 units below points 1 and 2, beyond the largest plain range of 5.5. A
        // range factor of 1.2 would stretch that to 6.6.
        road.points = {{-10, -6}, {0, -6}, {10, -6}};
        map.geometry.roads.push_back(road);
        map.geometry.towerPoints = {{kPoint1, {-4, 0}}, {kPoint2, {0, 0}}, {kPoint3, {6, 3}}};
        // Fills every list up to the chosen stage with copies of one map that differ only in their
        // number: stage 5 gives five entries, the last numbered 5. The rewards list gets an empty
        // entry per stage to stay equally long.
        for (int i = 1; i <= stage; ++i) {
            map.stage = i;
            res->mapDatabases.push_back(map);
            res->mapTournamentDatabases.push_back(map);
            DataSpawnEnemy table;
            DataSpawnEnemy::Wave wave;
            DataSpawnEnemy::Wave::Group group;
            group.enemyID = EnemyID::enemy0;
            group.count = 1;
            wave.groups.push_back(group);
            table.waves.push_back(wave);
            res->dataSpawnEnemiesNormal.push_back(table);
            res->dataSpawnEnemiesTournament.push_back(table);
            res->rewardsVictories.emplace_back();
        }
        res->countStage = stage;
        ResourcesData::Install(std::move(res));
    }

    // Needs Install first. The default gold covers a whole branch-1 archer by list price: 70 + 105
    // + 150 + 200 + 250 = 775, leaving 225.
    void StartBattle(int gold = 1000) {
        TimeGame::SetTimeScale(1);
        driver.LoadScene(BattleScene::kSceneName);
        // The camera stays on the whole field, so that every point can be tapped.
        if (Camera_ViewStart* opening = Camera_ViewStart::Instance())
            opening->SetEnabled(false);
        driver.Step();
        // Set after the load and the first step, so it replaces whatever sum the scene has by
        // then.
        GamePlay_Data::SetMoney(gold);
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // Dereferences without a check: call it only after Install, and for one of the three installed
    // kinds.
    static const TowerDatabase& Db(TowerID id) { return *ResourcesData::GetTowerDatabase(id); }
    // Null while there is no manager, as before the scene is loaded.
    static TowerPoint* Point(const char* name) {
        TowerPointManager* m = TowerPointManager::Instance();
        return m ? m->GetTowerPoint(name) : nullptr;
    }
    // Null if any link is missing: no tower, no Tower_Attack, no current element, or an element of
    // another type.
    static TestTowerElement* ElementOf(Tower* t) {
        Tower_Attack* a = t ? t->gameObject()->GetComponent<Tower_Attack>() : nullptr;
        return a ? dynamic_cast<TestTowerElement*>(a->element.Get()) : nullptr;
    }

    // A standing target on the targets' layer with (nearly) endless hp.
    GameObject* Target(Vector2 at) {
        // Depth follows y: a target at (3, -1) stands at (3, -1, -1).
        GameObject* o = Templates::Instantiate("test/Target", Vector3{at.x, at.y, at.y});
        // Does not end the test, hence the null check below; the caller may get null.
        EXPECT_NE(o, nullptr);
        if (o)
            if (ObjectInit* init = o->GetComponent<ObjectInit>())
                init->Init();
        return o;
    }

    std::vector<nlohmann::json> Events(std::string_view type) const { return EventLog::OfType(type); }

    FakeTowerServices services;
    TestDriver driver;
    std::vector<std::string> errors;

protected:
    // The test's assets folder, for fixtures that add templates of their own.
    const TempAssets& assets() const { return m_assets; }

private:
    static std::string TowerTemplate(const char* name, bool withBonus) {
        // The comma goes before each entry except the first, which is known by the string still
        // being empty, so the five entries form a valid JSON list.
        std::string levels;
        for (const char* l : {"L1", "L2", "L3", "B1", "B2"})
            levels += std::string(levels.empty() ? "" : ",") + R"({"name": ")" + l +
                      R"(", "active": false, "components": [{"type": "TestTowerElement"}]})";
        // The paths in levelNormals and levelExtras must match the tree at the end: the level
        // objects sit under "Model" and start inactive.
        return std::string(R"({"name": ")") + name + R"(", "components": [
            {"type": "ObjectInit"},
            {"type": "Tower", "constructionObj": "Construction", "towerObj": "Model"},
            {"type": "Tower_Data"},
            {"type": "Tower_Attack", "layerOpponent": 256,
             "levelNormals": ["Model/L1", "Model/L2", "Model/L3"], "levelExtras": ["Model/B1", "Model/B2"]})" +
               (withBonus ? R"(, {"type": "TestRangeAbility"})" : "") + R"(],
            "children": [{"name": "Construction", "active": false}, {"name": "Model", "children": [)" +
               levels + "]}]}";
    }
    void MakeAssets() {
        // The battle root nests the allies', hero HUD's and item bar's slots,
        // whose components live in libraries beside the towers; here they are
        // empty objects, so the root loads with the battle core's and the
        // towers' components.
        m_assets.LinkFolderStubbing("templates/battle", {"Allies", "ItemBar", "HeroHud"});
        m_assets.LinkFile("templates/TowerPoint.json");
        m_assets.LinkTextsAndSettings();
        // These paths must equal the sources given in Install, which is how a kind finds its
        // template.
        m_assets.Write("test/TowerArcher", TowerTemplate("TowerArcher", true));
        m_assets.Write("test/TowerTurret", TowerTemplate("TowerTurret", false));
        m_assets.Write("test/TowerWizard", R"({"name": "TowerWizard"})");
        // No kind in Install names this template. Its single level sits directly under the root
        // and has no attack element.
        m_assets.Write("test/TowerBare", R"({"name": "TowerBare", "components": [
            {"type": "ObjectInit"}, {"type": "Tower"}, {"type": "Tower_Data"},
            {"type": "Tower_Attack", "layerOpponent": 256, "levelNormals": ["L1"]}],
            "children": [{"name": "L1"}]})");
        m_assets.Write("test/Target", R"({"name": "Target", "layer": 8, "components": [
            {"type": "ObjectInit"}, {"type": "Base_Data", "data": {"kind": "EnemyData", "maxHp": 1000000, "timeAttack": 1}},
            {"type": "Body"}, {"type": "Base_Healthy"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})");
        m_assets.Use();
    }

    TempAssets m_assets{"towers"};
    // Built on errors, so it must be declared after it; it is then also destroyed first.
    LogRecorder m_errorLog{errors};
};

} // namespace lw::test
