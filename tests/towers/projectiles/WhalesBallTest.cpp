/*
 * Fires whale balls in a running battle and checks how many enemies they let out, when, and on
 * which road and lane. The fixture writes whale templates that differ in how many events their
 * break clip raises. A test installs roads, starts the battle, fires a whale and runs until it
 * switches itself off. It then compares the enemy count and the "enemy_spawned" log with what they
 * were before the shot.
 */
#include "battle/BattleFlowTestSupport.h"

#include "platform/Assets.h"
#include "platform/Templates.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/WhalesBall.h"

#include <filesystem>
#include <fstream>

namespace lw::test {
namespace {

// The real battle flow on roads of 1 and 3 lanes, and whale balls whose
// break clip raises 0, 1 or 2 events.
class WhalesBallTest : public BattleFlowTest {
protected:
    WhalesBallTest() {
        RegisterProjectileComponents();
        const std::filesystem::path dir = std::filesystem::path(Assets::Root()) / "templates" / "test";
        std::filesystem::create_directories(dir);
        for (int events = 0; events <= 2; ++events) {
            std::string marks;
            // Marks lie at 0.1 and 0.2, inside the 0.4 second clip. With two events the text is
            // two objects joined by a comma; with none the array stays empty.
            for (int i = 0; i < events; ++i)
                marks +=
                    std::string(i ? ", " : "") + R"({"name": "crack", "time": )" + std::to_string(0.1 * (i + 1)) + "}";
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before a test instantiates the template.
            std::ofstream(dir / ("Whale" + std::to_string(events) + ".json"))
                << R"({"name": "Whale", "components": [{"type": "PointerMove", "speed": 20}, {"type": "WhalesBall"}],
                     "children": [{"name": "Look", "components": [{"type": "BaseAnimate"}, {"type": "SkeletonAnimation",
                     "skeleton": {"sprite": "whale", "size": [1, 1], "clips": [
                       {"name": "run", "duration": 0.5, "loop": true},
                       {"name": "broken", "duration": 0.4, "events": [)"
                << marks << "]}]}}]}]}";
        }
        // Has to follow the writing, so that a template cached earlier under one of these names is
        // not used in place of the new file.
        Templates::ClearCache();
    }

    // Gives null when the template cannot be built or carries no WhalesBall, so callers assert on
    // it before firing.
    WhalesBall* Whale(int breakEvents, Vector3 at) {
        GameObject* o = Templates::Instantiate("test/Whale" + std::to_string(breakEvents), at);
        return o ? o->GetComponent<WhalesBall>() : nullptr;
    }
    // The result of GetWays is dereferenced unchecked, so call this only once the battle has its
    // roads. The index follows the order of the roads given to Install.
    static const lw::Road& RoadAt(size_t i) { return (*Map::GetWays(WayType::normal, MovementType::road))[i]; }
};

TEST_F(WhalesBallTest, ABrokenWhaleLetsTenEnemiesOutOnceOnTheRoadsLanesWhateverItsBreakClipRaises) {
    Install({{{kSitter, 1}}}, {Road(0, 1), Road(4, 3)});
    StartBattle();
    driver.Step(3);
    struct Case {
        int events;
        size_t road;
        int lanes;
    };
    // The cases run in one battle and cover zero, one and two break events and both roads. The
    // expected number let out is the same for each, so a release per event would fail with two
    // events, and one that waits for an event would fail with none.
    for (Case c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{2, 1, 3}, Case{1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.events << " events, " << c.lanes << " lanes");
        // Enemies of earlier cases are still counted and logged, so both baselines are taken anew
        // and the checks look at the increase.
        const int count = GamePlay_Data::CountEnemies();
        const size_t logged = Events("enemy_spawned").size();
        // Height and depth follow the road: road 0 gives 1, road 1 gives 1 * 4 + 1 = 5.
        WhalesBall* whale = Whale(c.events, {-5, float(c.road) * 4 + 1, float(c.road) * 4 + 1});
        ASSERT_NE(whale, nullptr);
        whale->Fire({0, float(c.road) * 4 + 1, float(c.road) * 4 + 1}, {kSitter}, RoadAt(c.road));
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count) << "nothing comes out before the break";
        ASSERT_TRUE(driver.RunUntil([&] { return !whale->gameObject()->activeSelf(); }, 300))
            << "off when the break clip completes";
        EXPECT_EQ(whale->released(), WhalesBall::kReleased);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + WhalesBall::kReleased);
        std::vector<nlohmann::json> spawned = Events("enemy_spawned");
        // Asserted, not just expected, because the loop below reads the new events from index
        // `logged` on.
        ASSERT_EQ(spawned.size(), logged + WhalesBall::kReleased);
        for (size_t i = logged; i < spawned.size(); ++i) {
            EXPECT_EQ(spawned[i]["by"], "whale");
            EXPECT_EQ(spawned[i]["road"], int(c.road));
            // Lanes count from 0, so on the one-lane road only lane 0 passes, and on the other 0
            // to 2.
            EXPECT_LT(spawned[i]["lane"].get<int>(), c.lanes) << "the lane drawn is clamped to the road's";
        }
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WhalesBallTest, AWhaleWithNoKindsBreaksAndLetsNothingOut) {
    Install({{{kSitter, 1}}}, {Road(0, 3)});
    StartBattle();
    driver.Step(3);
    const int count = GamePlay_Data::CountEnemies();
    // One break event on a three-lane road, as in the last case above, so the empty list of kinds
    // is what makes the difference.
    WhalesBall* whale = Whale(1, {-5, 1, 1});
    ASSERT_NE(whale, nullptr);
    whale->Fire({0, 1, 1}, {}, RoadAt(0));
    // Having nothing to let out must not keep the whale in play: it still has to finish its break
    // and go off.
    ASSERT_TRUE(driver.RunUntil([&] { return !whale->gameObject()->activeSelf(); }, 300));
    EXPECT_EQ(whale->released(), 0);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    EXPECT_TRUE(Events("enemy_spawned").empty());
}

} // namespace
} // namespace lw::test
