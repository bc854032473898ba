/*
 * Throws a pooled electric ball at a target and checks the lightnings it splits into on impact:
 * how many there are, whom they reach and what damage they carry. The fixture builds the ball's
 * source once, Thrown arms and throws a copy, and RunUntilOff waits for both the ball and its
 * lightnings before any health is read.
 */
#include "towers/projectiles/ProjectileTestSupport.h"

#include "shell/TargetMove.h"
#include "towers/projectiles/BallElectricTower.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

// The ball splits into the game's own lightning template.
class BallElectricTowerTest : public ProjectileTest {
protected:
    BallElectricTowerTest() {
        ball = CreateObject("ElectricBall", sources);
        ball->AddComponent<TargetMove>()->speed = 8;
        ball->AddComponent<BallElectricTower>()->lightningSource = "Lightning_electric";
    }

    // Null `kinds` sets no limit on movement types. Only the vector's address goes into the
    // arming, so the caller keeps the vector alive while the shot runs.
    BallElectricTower* Thrown(GameObject* target, int spread, const std::vector<MovementType>* kinds = nullptr) {
        auto* shot = Take<BallElectricTower>(ball, At(0, 0));
        ElectricArming arming;
        arming.layerOpponent = kEnemyMask;
        arming.typeTargets = kinds;
        arming.damager = Damager(30);
        arming.spread = spread;
        shot->Throw(arming, target);
        return shot;
    }
    // Until the ball is off and its lightnings have struck and gone.
    bool RunUntilOff(GameObject* o) {
        // The wait has two parts of up to 300 steps each, because the lightnings outlast the ball.
        // A lightning template that cannot be found gives false instead of passing as none active.
        bool off = driver.RunUntil([&] { return !o->activeSelf(); }, 300);
        GameObject* bolts = ProjectileSources::Get("Lightning_electric");
        return off && bolts && driver.RunUntil([&] { return pool->CountActive(bolts) == 0; }, 300);
    }

    GameObject* ball = nullptr;
};

TEST_F(BallElectricTowerTest, TheBallHitsItsTargetAndSplitsIntoOneLightningPerOtherUpToSpread) {
    struct Case {
        int spread;
        int struck;
    };
    // Two others are in reach, so a spread of 5 still strikes only 2.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{5, 2}}) {
        SCOPED_TRACE(c.spread);
        GameObject* target = Spawn({.name = "target", .position = At(3, 0), .maxHp = 1000});
        GameObject* a = Spawn({.name = "a", .position = At(4, 0), .maxHp = 1000});
        GameObject* b = Spawn({.name = "b", .position = At(3, 1), .maxHp = 1000});
        GameObject* far = Spawn({.name = "far", .position = At(6, 0), .maxHp = 1000});
        BallElectricTower* shot = Thrown(target, c.spread);
        ASSERT_TRUE(RunUntilOff(shot->gameObject()));
        EXPECT_FLOAT_EQ(Hp(target), 970) << "the target takes the ball's hit only";
        // Both stand 1 away from the target, so with a spread of 1 either may be struck; only the
        // number is checked.
        EXPECT_EQ(int(Hp(a) < 1000) + int(Hp(b) < 1000), c.struck);
        for (GameObject* o : {a, b})
            EXPECT_TRUE(Hp(o) == 1000 || Hp(o) == 970) << "each lightning carries the ball's hit";
        EXPECT_FLOAT_EQ(Hp(far), 1000) << "beyond 2 of the ball";
        // Switched off so that they cannot be struck in the next case, which spawns its own four
        // in the same places.
        for (GameObject* o : {target, a, b, far})
            o->SetActive(false);
    }
}

// A pooled ball keeps its last shot's fields: the second throw's lightnings
// reach only the kinds it was armed with.
TEST_F(BallElectricTowerTest, TheSamePooledBallThrownTwiceReachesOnlyItsOwnShotsKinds) {
    GameObject* target = Spawn({.name = "target", .position = At(3, 0), .maxHp = 1000});
    GameObject* other = Spawn({.name = "other", .position = At(4, 0), .maxHp = 1000});
    BallElectricTower* shot = Thrown(target, 3);
    ASSERT_TRUE(RunUntilOff(shot->gameObject()));
    EXPECT_FLOAT_EQ(Hp(other), 970);
    const std::vector<MovementType> air = {MovementType::air};
    BallElectricTower* again = Thrown(target, 3, &air);
    ASSERT_EQ(again, shot) << "the pool hands out the same ball";
    ASSERT_TRUE(RunUntilOff(again->gameObject()));
    // Two ball hits of 30 take 1000 to 940: the kinds limit the lightnings, not the hit on the
    // thrown-at target.
    EXPECT_FLOAT_EQ(Hp(target), 940);
    EXPECT_FLOAT_EQ(Hp(other), 970) << "a road unit is not of the kinds the second throw reaches";
}

} // namespace
} // namespace lw::test
