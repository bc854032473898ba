#include "battle/BattleFlowTestSupport.h"

#include "battle/map/Map.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/SecretBox.h"

namespace lw::test {
namespace {

// A boss's box on the battle's roads: a road of 1 lane and one of 3, the
// fixture's sitters as the enemies it lets out.
class SecretBoxTest : public BattleFlowTest {
protected:
    SecretBoxTest() {
        RegisterProjectileComponents();
        Install({{{kSitter, 1}}}, {Road(0, 1), Road(4, 3)});
        StartBattle();
        driver.Step(3); // the wave waits for its call: the map is empty
        m_holder = CreateObject("BoxSources", nullptr, false);
    }

    // A box whose break clip raises `events` animation events.
    GameObject* BoxSource(int events, std::vector<EnemyID> spawns) {
        nlohmann::json eventList = nlohmann::json::array();
        for (int i = 0; i < events; ++i)
            eventList.push_back({{"name", "open" + std::to_string(i)}, {"time", 0.1 + 0.2 * i}});
        nlohmann::json spawnIds = nlohmann::json::array();
        for (EnemyID id : spawns)
            spawnIds.push_back(int(id));
        nlohmann::json tree = {{"name", "Box" + std::to_string(events)},
                               {"components",
                                {{{"type", "ParabolMove"}},
                                 {{"type", "SecretBox"}, {"dataSpawns", spawnIds}, {"max", 5}, {"animate", "Look"}}}},
                               {"children",
                                {{{"name", "Look"},
                                  {"components",
                                   {{{"type", "SkeletonAnimation"},
                                     {"skeleton",
                                      {{"clips",
                                        {{{"name", "idle"}, {"duration", 0.5}, {"loop", true}},
                                         {{"name", "broken"}, {"duration", 0.8}, {"events", eventList}}}}}}},
                                    {{"type", "BaseAnimate"}}}}}}}};
        return Templates::FromJson(tree, "box", m_holder);
    }

    const std::vector<lw::Road>& Roads() const { return *Map::GetWays(WayType::normal, MovementType::road); }

private:
    GameObject* m_holder = nullptr;
};

// Once per shot, however many events its break clip raises (none: at the
// clip's end), `max` enemies come out, each counted, on the lane the box
// landed on (one of the first three, or the one lane of a narrow road) from
// 60 % of that lane's length.
TEST_F(SecretBoxTest, TheBoxLetsOutMaxEnemiesOnceOnTheLaneItLandedOn) {
    struct Case {
        int road, events;
    };
    const Case cases[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("road of " + std::to_string(Roads()[size_t(c.road)].size()) + " lanes, " +
                     std::to_string(c.events) + " events");
        GameObject* source = BoxSource(c.events, {kSitter});
        ASSERT_NE(source, nullptr);
        GameObject* o = PoolingManager::GetObjectPooled(source, Vector3{-6, 6, 6});
        SecretBox* box = o->GetComponent<SecretBox>();
        const int count = GamePlay_Data::CountEnemies();
        const size_t spawned = Events("enemy_spawned").size();
        box->Fire(Roads()[size_t(c.road)]);
        EXPECT_LT(box->laneIndex, int(Roads()[size_t(c.road)].size()));
        EXPECT_FLOAT_EQ(box->startDistance, 12) << "60 % of a lane of 20";
        ASSERT_TRUE(driver.RunUntil([&] { return GamePlay_Data::CountEnemies() > count; }, 600));
        const Vector3 at = o->transform().position();
        EXPECT_NEAR(at.x, 2, 0.1f) << "12 units along the road from x = -10";
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 5) << "all five come out in one go";
        ASSERT_TRUE(driver.RunUntil([&] { return !o->activeSelf(); }, 600));
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 5) << "and never again";
        std::vector<nlohmann::json> events = Events("enemy_spawned");
        ASSERT_EQ(events.size(), spawned + 5);
        for (size_t i = spawned; i < events.size(); ++i) {
            EXPECT_EQ(events[i]["by"], "box");
            EXPECT_EQ(events[i]["road"], c.road);
            EXPECT_EQ(events[i]["lane"], box->laneIndex);
        }
        EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "box_broken"), &c - cases + 1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SecretBoxTest, AnEmptyBoxBreaksOpenAndLetsNobodyOut) {
    GameObject* o = PoolingManager::GetObjectPooled(BoxSource(1, {}), Vector3{-6, 6, 6});
    const int count = GamePlay_Data::CountEnemies();
    o->GetComponent<SecretBox>()->Fire(Roads()[1]);
    ASSERT_TRUE(driver.RunUntil([&] { return !o->activeSelf(); }, 600));
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_TRUE(Events("enemy_spawned").empty());
}

} // namespace
} // namespace lw::test
