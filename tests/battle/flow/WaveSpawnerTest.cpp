#include "battle/BattleFlowTestSupport.h"

#include "battle/flow/DirectShowEnemies.h"

#include <set>

namespace lw::test {
namespace {

using Packs = std::vector<EnemyPack>;

// Rows of as many enemies as the road has lanes; an even row leaves the
// centre lane free; the group's delay comes first, each row's after.
TEST(WavePreparation, GroupsTakeRowsOfLanesWithTheirDelays) {
    struct Case {
        int count, lanes;
        std::vector<int> laneIndex;
        std::vector<float> delays; // timeSpawnGroup 3, timeSpawn 1
    };
    const Case cases[] = {
        {5, 3, {0, 1, 2, 1, 2}, {4, 0, 0, 1, 0}},
        {2, 3, {1, 2}, {4, 0}},
        {1, 1, {0}, {4}},
        {3, 1, {0, 0, 0}, {4, 1, 1}},
        {4, 5, {1, 2, 3, 4}, {4, 0, 0, 0}},
        {7, 5, {0, 1, 2, 3, 4, 1, 2}, {4, 0, 0, 0, 0, 1, 0}},
        {6, 3, {0, 1, 2, 0, 1, 2}, {4, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        Packs packs;
        GamePlay_SpawnEnemies::AddGroupPacks(packs, nullptr, 2, c.lanes, c.count, 1, 3);
        ASSERT_EQ(packs.size(), size_t(c.count));
        for (size_t i = 0; i < packs.size(); ++i) {
            EXPECT_EQ(packs[i].laneIndex, c.laneIndex[i]) << c.count << " on " << c.lanes << ", enemy " << i;
            EXPECT_FLOAT_EQ(packs[i].timeSpawn, c.delays[i]) << c.count << " on " << c.lanes << ", enemy " << i;
            EXPECT_EQ(packs[i].pathIndex, 2);
        }
    }
}

// The roads a group may draw, by mode, level, stage and the wave's share of
// the battle; normal and hard draws are written back, the others are not,
// and a stored index past the last road means the last road.
TEST(WavePreparation, RoadChoiceFollowsTheWavesProgressAndIsRemembered) {
    struct Case {
        const char* what;
        GameMode mode;
        GameLevel level;
        int stage, roads, waveIndex, stored;
        std::set<int> allowed;
        bool written;
    };
    const Case cases[] = {
        {"normal, stage 10, wave index 2 of 10", GameMode::normal, GameLevel::normal, 10, 3, 2, -1, {0}, true},
        {"normal, stage 10, wave index 4 of 10", GameMode::normal, GameLevel::normal, 10, 3, 4, -1, {0, 1}, true},
        {"normal, stage 10, wave index 6 of 10", GameMode::normal, GameLevel::normal, 10, 3, 6, -1, {0, 1, 2}, true},
        {"normal, stage 45, wave index 1 of 10", GameMode::normal, GameLevel::normal, 45, 6, 1, -1, {0}, true},
        {"normal, stage 45, wave index 3 of 10", GameMode::normal, GameLevel::normal, 45, 6, 3, -1, {0, 1, 2, 3}, true},
        {"stored index 1", GameMode::normal, GameLevel::normal, 10, 3, 0, 1, {1}, false},
        {"stored index past the last road", GameMode::normal, GameLevel::normal, 10, 3, 0, 7, {2}, false},
        {"hard level", GameMode::normal, GameLevel::hard, 10, 3, 0, -1, {0, 1, 2}, true},
        {"very hard level", GameMode::normal, GameLevel::veryHard, 10, 3, 0, -1, {0, 1, 2}, false},
        {"tournament", GameMode::tournament, GameLevel::normal, 1, 3, 0, -1, {0, 1, 2}, false},
    };
    Random::SeedAll(11);
    for (const Case& c : cases) {
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        GameSetup::stageSelect = c.stage;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            int normal = c.level == GameLevel::normal ? c.stored : -1;
            int hard = c.level == GameLevel::hard ? c.stored : -1;
            int p = GamePlay_SpawnEnemies::ChooseRoad(normal, hard, c.roads, c.waveIndex, 10);
            seen.insert(p);
            int written = c.level == GameLevel::hard ? hard : normal;
            if (c.written) {
                EXPECT_EQ(written, p) << c.what;
            } else if (c.stored < 0) {
                EXPECT_EQ(written, -1) << c.what;
            }
        }
        EXPECT_EQ(seen, c.allowed) << c.what;
    }
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
}

TEST(WaveCalls, EarlyCallBonusFollowsTheCountdownLeft) {
    const std::pair<float, int> cases[] = {{1, 100},   {0.85f, 100}, {0.71f, 100}, {0.7f, 50}, {0.6f, 50},
                                           {0.5f, 20}, {0.3f, 20},   {0.01f, 20},  {0, 3}};
    for (auto [progress, bonus] : cases)
        EXPECT_EQ(Direct::Bonus(progress), bonus) << progress;
}

class WaveFlowTest : public BattleFlowTest {
protected:
    void Start(const std::vector<WaveSpec>& waves) {
        Install(waves);
        StartBattle();
        driver.Step(3);
    }
    std::vector<GameObject*> Units() {
        std::vector<TestEnemyDeath*> units;
        driver.engine().FindObjectsOfType(units);
        std::vector<GameObject*> out;
        for (TestEnemyDeath* u : units)
            out.push_back(u->gameObject());
        return out;
    }
};

// The player's early calls on the indicators, tapped through the input
// path: the first wave counts 80 s, later ones 40 s; a second tap on the
// selected indicator calls the wave and pays by the countdown left.
TEST_F(WaveFlowTest, EarlyCallsByTapPayTheirGold) {
    Start({{{kSitter, 1}}, {{kSitter, 1}}, {{kSitter, 1}}});
    ASSERT_EQ(Events("wave_announced").size(), 1u);
    EXPECT_EQ(Events("wave_announced")[0]["countdown"], 80);
    ASSERT_EQ(Indicators().size(), 1u);
    EXPECT_TRUE(DirectManager::IsAction());
    EXPECT_EQ(GamePlay_Data::Money(), 300);

    driver.AdvanceSeconds(10); // 70 of 80 s left
    Direct* first = Indicators()[0];
    std::string path = first->gameObject()->Path();
    ASSERT_TRUE(driver.Tap(path));
    EXPECT_EQ(DirectShowEnemies::Selected(), first);
    EXPECT_TRUE(Events("wave_called").empty());
    ASSERT_TRUE(driver.Tap(path));
    driver.Step();
    ASSERT_EQ(Events("wave_called").size(), 1u);
    EXPECT_EQ(Events("wave_called")[0]["by"], "player");
    EXPECT_EQ(Events("wave_called")[0]["bonus"], 100);
    EXPECT_EQ(GamePlay_Data::Money(), 400);
    EXPECT_EQ(GamePlay_Data::WaveCurrent(), 1);

    // One sitter on the map (fewer than 2): the second wave is announced at once.
    driver.Step(3);
    ASSERT_EQ(Events("wave_announced").size(), 2u);
    EXPECT_EQ(Events("wave_announced")[1]["countdown"], 40);
    ASSERT_EQ(Indicators().size(), 1u);
    driver.AdvanceSeconds(28); // 12 of 40 s left
    path = Indicators()[0]->gameObject()->Path();
    ASSERT_TRUE(driver.Tap(path));
    ASSERT_TRUE(driver.Tap(path));
    driver.Step();
    ASSERT_EQ(Events("wave_called").size(), 2u);
    EXPECT_EQ(Events("wave_called")[1]["bonus"], 20);
    EXPECT_EQ(GamePlay_Data::Money(), 420);
    EXPECT_FALSE(DirectManager::IsAction()); // two sitters on the map: the third wave waits
    EXPECT_TRUE(Indicators().empty());
    EXPECT_TRUE(std::find(services.sounds.begin(), services.sounds.end(), "collect_coin") != services.sounds.end());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An indicator on the HUD's top border: its preview opens below it, so the
// second tap still reaches the indicator and calls the wave.
TEST_F(WaveFlowTest, ATopIndicatorsSecondTapCallsTheWaveBesideItsPreview) {
    RoadDefinition down;
    down.name = "Down";
    down.countLand = 3;
    down.points = {{0, 14}, {0, 0}, {0, -14}};
    Install({{{kSitter, 1}}, {{kSitter, 1}}}, {down});
    StartBattle();
    driver.Step(3);
    ASSERT_EQ(Indicators().size(), 1u);
    Direct* top = Indicators()[0];
    EXPECT_GT(top->transform().position().y, 1.5f) << "on the top border";
    const std::string path = top->gameObject()->Path();
    ASSERT_TRUE(driver.Tap(path));
    DirectShowEnemies* preview = DirectShowEnemies::Instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_LT(preview->transform().position().y, top->transform().position().y - 1) << "below, toward the middle";
    ASSERT_TRUE(driver.Tap(path));
    driver.Step();
    ASSERT_EQ(Events("wave_called").size(), 1u);
    EXPECT_EQ(Events("wave_called")[0]["by"], "player");
}

// The scene's end forgets the selected indicator, so that its handle never
// stands for an object of a later battle (whose first tap it would make a
// second one).
TEST_F(WaveFlowTest, TheEndOfTheSceneForgetsTheSelectedIndicator) {
    Start({{{kSitter, 1}}});
    ASSERT_EQ(Indicators().size(), 1u);
    ASSERT_TRUE(driver.Tap(Indicators()[0]->gameObject()->Path()));
    ASSERT_NE(DirectShowEnemies::Selected(), nullptr);
    DirectShowEnemies::ForgetSelection();
    EXPECT_EQ(DirectShowEnemies::Selected(), nullptr);
}

// The indicators keep to the bound's outline as it stands at each ask: the
// bound moved, its points changed and its offset changed are each seen at
// the next ask, with no frame between.
TEST_F(WaveFlowTest, TheIndicatorsBoundIsReadAsItStandsNow) {
    Start({{{kSitter, 1}}});
    DirectManager* manager = DirectManager::Instance();
    ASSERT_NE(manager, nullptr);
    PolygonCollider2D* bound = manager->bound.Get();
    ASSERT_NE(bound, nullptr);
    bound->points = {{-2, -1}, {-2, 1}, {2, 1}, {2, -1}};
    bound->offset = {};
    bound->transform().SetPosition({0, 0, bound->transform().position().z});
    const Vector3 far{100, 0, 0};
    // The bound's own scale (it lies under the HUD's canvas).
    const float k = bound->transform().lossyScale().x;
    EXPECT_NEAR(manager->GetClosetPoint(far).x, 2 * k, 1e-4);
    EXPECT_NEAR(manager->GetClosetPoint(far).x, 2 * k, 1e-4) << "asked again, unchanged";

    bound->transform().SetPosition({1, 0, bound->transform().position().z});
    EXPECT_NEAR(manager->GetClosetPoint(far).x, 1 + 2 * k, 1e-4) << "the bound moved";
    bound->points[2].x = bound->points[3].x = 4;
    EXPECT_NEAR(manager->GetClosetPoint(far).x, 1 + 4 * k, 1e-4) << "its points changed";
    bound->offset = {0.5f, 0};
    EXPECT_NEAR(manager->GetClosetPoint(far).x, 1 + 4.5f * k, 1e-4) << "its offset changed";
}

// Without a call the countdown calls the wave, without gold; a pause holds
// the countdown and the call alike.
TEST_F(WaveFlowTest, TheCountdownCallsTheWaveAndAPauseHoldsIt) {
    Start({{{kSitter, 1}}});
    ASSERT_EQ(Indicators().size(), 1u);
    state()->SetIsPauseGame(true);
    driver.AdvanceRealSeconds(100);
    EXPECT_TRUE(Events("wave_called").empty());
    EXPECT_NEAR(Indicators()[0]->progress, 1.0f, 0.01f);
    state()->SetIsPauseGame(false);
    driver.AdvanceSeconds(40);
    EXPECT_NEAR(Indicators()[0]->progress, 0.5f, 0.01f);
    EXPECT_TRUE(Events("wave_called").empty());
    driver.AdvanceSeconds(40.1);
    ASSERT_EQ(Events("wave_called").size(), 1u);
    EXPECT_EQ(Events("wave_called")[0]["by"], "timeout");
    EXPECT_EQ(Events("wave_called")[0]["bonus"], 0);
    EXPECT_EQ(GamePlay_Data::Money(), 300);
    EXPECT_FALSE(DirectManager::IsAction());
    EXPECT_TRUE(Indicators().empty());
}

// While two enemies remain the next wave waits; when one of them goes it is
// prepared and announced, with the last enemy still on the map.
TEST_F(WaveFlowTest, TheNextWaveComesOnceFewerThanTwoEnemiesRemain) {
    Start({{{kSitter, 3}}, {{kSitter, 1}}});
    spawner()->CallNextWave();
    driver.AdvanceSeconds(1);
    ASSERT_EQ(Events("enemy_spawned").size(), 3u);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 3);
    std::vector<GameObject*> units = Units();
    ASSERT_EQ(units.size(), 3u);

    units[0]->GetComponent<Base_Healthy>()->KnockedDown();
    driver.Step(5);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 2);
    EXPECT_EQ(Events("wave_announced").size(), 1u);

    units[1]->GetComponent<Base_Healthy>()->KnockedDown();
    driver.Step(2);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    ASSERT_EQ(Events("wave_announced").size(), 2u);
    EXPECT_TRUE(DirectManager::IsAction());
    EXPECT_TRUE(units[2]->activeInHierarchy());
    EXPECT_EQ(Events("enemy_killed").size(), 2u);
    EXPECT_EQ(Events("enemy_killed")[0]["enemy"], "enemy2");
}

// The spawned enemies stand on the lanes the table gives, at each lane's start.
TEST_F(WaveFlowTest, EnemiesSpawnAtTheirLanesStartsWithTheirDelays) {
    Install({{{kSitter, 2, 1.0f, 2.0f}}}, {Road(0), Road(4)});
    StartBattle();
    driver.Step(3);
    spawner()->CallNextWave();
    driver.Step();
    std::vector<nlohmann::json> spawned = Events("enemy_spawned");
    ASSERT_EQ(spawned.size(), 1u); // the very first enemy comes at once, whatever its delay
    driver.Step(2);
    ASSERT_EQ(Events("enemy_spawned").size(), 2u); // the second of its row follows without delay
    spawned = Events("enemy_spawned");
    EXPECT_EQ(spawned[0]["lane"], 1);
    EXPECT_EQ(spawned[1]["lane"], 2);
    EXPECT_EQ(spawned[0]["road"], 0); // the first wave of a normal stage takes road 0
    std::vector<GameObject*> units = Units();
    ASSERT_EQ(units.size(), 2u);
    for (GameObject* u : units)
        EXPECT_NEAR(u->transform().position().x, -10, 0.01f);
}

// Enemies that other code brings onto a road (a shot breaking into enemies,
// a summon) take the wave's own step: counted first, placed where asked, on
// their lane clamped to the road's lanes, logged with who released them, and
// their deaths and exits logged like a wave's enemies.
TEST_F(WaveFlowTest, ReleasedEnemiesAreCountedPlacedAndLoggedLikeAWavesEnemies) {
    Install({{{kSitter, 1}}}, {Road(0, 1), Road(4, 3)});
    StartBattle();
    driver.Step(3); // the wave waits for its call: nothing of it is on the map
    const std::vector<lw::Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    ASSERT_TRUE(roads && roads->size() == 2u);
    ASSERT_EQ((*roads)[0].size(), 1u);
    ASSERT_EQ((*roads)[1].size(), 3u);

    struct Case {
        int road, lane, laneTaken;
        const char* by;
    };
    const Case cases[] = {
        {0, 0, 0, "box"}, {0, 2, 0, "box"}, {1, 2, 2, "whale"}, {1, 5, 2, "whale"}, {1, -1, 0, "box"}};
    int count = GamePlay_Data::CountEnemies();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.road) + "/" + std::to_string(c.lane));
        int seenCount = -1;
        ASSERT_NE(GamePlay_Data::Instance(), nullptr);
        Signal<int>& changed = GamePlay_Data::Instance()->onCountEnemiesChanged;
        const Signal<int>::Id id = changed.Add([&](int v) { seenCount = v; });
        const Vector3 at{3, float(c.road) * 4 + 0.5f, float(c.road) * 4 + 0.5f};
        GameObject* enemy = spawner()->ReleaseEnemy(kSitter, (*roads)[size_t(c.road)], c.lane, 5, at, c.by);
        changed.Remove(id);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(seenCount, count + 1);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), ++count);
        EXPECT_NEAR(enemy->transform().position().x, 3, 0.01f);
        const nlohmann::json spawned = Events("enemy_spawned").back();
        EXPECT_EQ(spawned["road"], c.road);
        EXPECT_EQ(spawned["lane"], c.laneTaken);
        EXPECT_EQ(spawned["by"], c.by);

        enemy->GetComponent<Base_Healthy>()->KnockedDown();
        driver.Step();
        EXPECT_EQ(GamePlay_Data::CountEnemies(), --count);
        const nlohmann::json killed = Events("enemy_killed").back();
        EXPECT_EQ(killed["road"], c.road);
        EXPECT_EQ(killed["lane"], c.laneTaken);
        EXPECT_EQ(killed["gold"], 5);
        EXPECT_FALSE(killed.contains("by"));
    }
    EXPECT_EQ(Events("enemy_killed").size(), std::size(cases));

    // A walker released 5 units before the end of its lane walks out there.
    GameObject* walker = spawner()->ReleaseEnemy(kWalker, (*roads)[1], 1, 15, {5, 4, 4}, "box");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 1);
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("enemy_exit").empty(); }, 600));
    EXPECT_EQ(Events("enemy_exit")[0]["lane"], 1);
    EXPECT_EQ(Events("enemy_exit")[0]["road"], 1);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A kind without a definition releases nothing and changes no count.
    EXPECT_EQ(spawner()->ReleaseEnemy(EnemyID::enemy9, (*roads)[1], 0, 0, {}, "box"), nullptr);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_EQ(errors.size(), 1u);
}

// Every released enemy leaves the count once, whichever way it goes: a kill
// with its gold, a removal saying who, a replacement naming its successors
// (or none); a second leaving of the same life changes nothing.
TEST_F(WaveFlowTest, EachReleasedEnemyLeavesTheCountOnce) {
    Install({{{kSitter, 1}}}, {Road(0, 3)});
    StartBattle();
    driver.Step(3);
    const lw::Road& road = (*Map::GetWays(WayType::normal, MovementType::road))[0];
    struct Case {
        const char* what;
        void (*leave)(GameObject*);
        const char* type;
        const char* by;
        std::vector<std::string> successors;
    };
    const Case cases[] = {
        {"killed twice",
         [](GameObject* e) { GamePlay_SpawnEnemies::EnemyKilled(e, 12), GamePlay_SpawnEnemies::EnemyKilled(e, 12); },
         "enemy_killed",
         "",
         {}},
        {"executed",
         [](GameObject* e) { GamePlay_SpawnEnemies::EnemyKilled(e, 0, "execution"); },
         "enemy_killed",
         "execution",
         {}},
        {"split into two, then killed",
         [](GameObject* e) {
             const EnemyID kinds[] = {kSitter, kWalker};
             GamePlay_SpawnEnemies::EnemyReplaced(e, "split", kinds);
             GamePlay_SpawnEnemies::EnemyKilled(e, 12);
         },
         "enemy_replaced",
         "split",
         {"enemy2", "enemy0"}},
        {"replaced by nothing",
         [](GameObject* e) { GamePlay_SpawnEnemies::EnemyReplaced(e, "split", {}); },
         "enemy_replaced",
         "split",
         {}},
    };
    std::set<GameObject*> released;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* enemy = spawner()->ReleaseEnemy(kSitter, road, 2, 0, {}, "summon");
        ASSERT_NE(enemy, nullptr);
        released.insert(enemy);
        const int count = GamePlay_Data::CountEnemies();
        const size_t killed = Events("enemy_killed").size();
        const size_t replaced = Events("enemy_replaced").size();
        c.leave(enemy);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
        const bool isKill = std::string(c.type) == "enemy_killed";
        ASSERT_EQ(Events("enemy_killed").size(), killed + (isKill ? 1 : 0));
        ASSERT_EQ(Events("enemy_replaced").size(), replaced + (isKill ? 0 : 1));
        const nlohmann::json e = Events(c.type).back();
        EXPECT_EQ(e["enemy"], "enemy2");
        EXPECT_EQ(e["road"], 0);
        EXPECT_EQ(e["lane"], 2);
        if (isKill) {
            EXPECT_EQ(e["gold"], *c.by ? 0 : 12);
            EXPECT_EQ(e.value("by", ""), c.by);
        } else {
            EXPECT_EQ(e["by"], c.by);
            EXPECT_EQ(e["successors"], nlohmann::json(c.successors));
        }
        enemy->GetComponent<ObjectInit>()->DestroyObject();
    }

    // A pooled object back on the road is a new life: it leaves once more.
    GameObject* again = spawner()->ReleaseEnemy(kSitter, road, 0, 0, {}, "summon");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(released.count(again));
    const int count = GamePlay_Data::CountEnemies();
    again->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    EXPECT_EQ(Events("enemy_killed").back()["gold"], 5);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The wave's own enemies say so.
TEST_F(WaveFlowTest, WaveEnemiesAreLoggedAsTheWaves) {
    Start({{{kSitter, 1}}});
    spawner()->CallNextWave();
    driver.Step();
    ASSERT_EQ(Events("enemy_spawned").size(), 1u);
    EXPECT_EQ(Events("enemy_spawned")[0]["by"], "wave");
}

} // namespace
} // namespace lw::test
