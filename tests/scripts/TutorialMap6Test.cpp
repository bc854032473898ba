#include "TutorialTestSupport.h"

#include "battle/state/GamePlay_State.h"
#include "enemies/Enemy_Tag.h"
#include "platform/Time.h"
#include "scripts/GamePlay_Tutorials_Map6Guide.h"

#include <memory>

namespace lw::test {
namespace {

// The ghost lesson on the towers' fixture, whose battle has no item bar
// (the bar's slot is empty there): its point is the fixture's second.
class TutorialMap6Test : public TutorialBattleTest {
protected:
    TutorialMap6Test() {
        lesson = tutorial->AddComponent<GamePlay_Tutorials_Map6Guide>();
        lesson->hand = Handle<Hand>(hand);
        lesson->pointName = kPoint2;
        Enemy_Tag::enemyID = EnemyID::none;
        Enemy_Tag::enemy = {};
        driver.Step();
    }
    ~TutorialMap6Test() override {
        Enemy_Tag::enemyID = EnemyID::none;
        Enemy_Tag::enemy = {};
    }

    static bool Frozen() { return GamePlay_State::Instance()->IsTutorial(); }
    size_t Steps(int step) const {
        size_t n = 0;
        for (const nlohmann::json& e : Events("tutorial_step"))
            n += e["script"] == "map6" && e["step"] == step ? 1 : 0;
        return n;
    }

    GamePlay_Tutorials_Map6Guide* lesson = nullptr;
};

// However many Vermans die, the ghost is shown once: one freeze, released
// when the ghost is claimed, and the later hints change nothing.
TEST_F(TutorialMap6Test, RunsOncePerBattleHoweverManyGhosts) {
    ASSERT_EQ(GamePlay_Tutorials_Map6::Instance(), lesson);
    auto claimed = std::make_shared<bool>(false);
    lesson->Hint({1, 1, 1}, [claimed] { return *claimed; });
    lesson->Hint({2, 2, 2}, [] { return false; });
    ASSERT_TRUE(driver.RunUntil(&Frozen, 60 * 5));
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    lesson->Hint({3, 3, 3}, [] { return false; });
    driver.AdvanceRealSeconds(1);
    EXPECT_TRUE(Frozen());
    *claimed = true;
    driver.Step(2);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    driver.AdvanceSeconds(5);
    EXPECT_EQ(Steps(1), 1u);
    EXPECT_FALSE(Frozen());
}

// A ghost that fades unclaimed releases the freeze; the fifth wave, already
// called, lets the lesson on at once; the tagged Verman near the point gets
// a free turret there, and without the hell-fire entry on the bar the item
// part is skipped with the battle running.
TEST_F(TutorialMap6Test, UnclaimedGhostAndMissingItemLeaveTheBattleRunning) {
    GamePlay_Data::SetWaveCurrent(5);
    lesson->Hint({0, 0, 0}, [start = Time::realtime()] { return Time::realtime() - start > 7; });
    ASSERT_TRUE(driver.RunUntil(&Frozen, 60 * 5));
    driver.AdvanceRealSeconds(7.5);
    driver.Step(2);
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(Steps(2), 0u) << "no tagged Verman yet";

    GameObject* verman = Target({0.5f, 0});
    Enemy_Tag::enemy = ObjectHandle(verman);
    Enemy_Tag::enemyID = EnemyID::enemy10;
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("tutorial_done").empty(); }, 60 * 10));
    EXPECT_EQ(Steps(2), 1u);
    EXPECT_EQ(Steps(3), 0u);
    EXPECT_EQ(Point(kPoint2)->countTowers(), 1) << "a free turret on the point";
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

} // namespace
} // namespace lw::test
