#include "towers/projectiles/HeavyShotTestSupport.h"

#include "battle/core/IStun.h"
#include "platform/Random.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/CannonBouncing.h"
#include "towers/projectiles/IceCannonBall.h"
#include "towers/projectiles/RockGolem.h"
#include "towers/projectiles/RocketChaseSeparateBouncingCannon.h"

namespace lw::test {
namespace {

class CannonTest : public HeavyShotTest {};

// The splash is centred where the shell lands: a victim is hit when it
// stands within Range plus half its box width of that point, whether it was
// aimed at or not; with the stun enabled every victim is stunned.
TEST_F(CannonTest, TheShellHitsAndStunsEveryoneWithinItsRangeOfTheLandingPoint) {
    struct Case {
        const char* what;
        float dx;
        float boxWidth;
        bool hit;
    };
    const Case cases[] = {
        {"on the point", 0, 0.4f, true},
        {"within the range", 0.9f, 0.4f, true},
        {"within the range and half its box", 1.15f, 0.4f, true},
        {"past the range and half its box", 1.3f, 0.4f, false},
        {"a wide box reaching in", 1.3f, 0.8f, true},
    };
    for (bool stun : {false, true}) {
        SCOPED_TRACE(stun ? "stun enabled" : "no stun");
        const Vector3 landing = At(2, -1);
        std::vector<GameObject*> victims;
        for (const Case& c : cases)
            victims.push_back(Enemy(c.what, landing + Vector3{c.dx, 0, 0}, c.boxWidth));
        Cannon* shell = Shot<Cannon>("Cannon_turret", At(-2, 1));
        ASSERT_NE(shell, nullptr);
        shell->damager = Damager(100);
        shell->Range = 1;
        shell->stunData = {stun, 2};
        shell->Fire(landing);
        ASSERT_TRUE(RunUntilOff(shell->gameObject()));
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].what);
            EXPECT_FLOAT_EQ(Hp(victims[i]), cases[i].hit ? 900 : 1000);
            EXPECT_EQ(victims[i]->GetComponent<IStun>()->IsStun(), stun && cases[i].hit);
        }
        for (GameObject* v : victims)
            v->SetActive(false);
    }
    EXPECT_EQ(sound.Count("cannon"), 2);
}

TEST_F(CannonTest, TheExplosionShowsBelowTheShellWhereItLandsEvenWithNobodyThere) {
    Cannon* shell = Shot<Cannon>("Cannon_turret", At(0, 0));
    ASSERT_NE(shell, nullptr);
    shell->damager = Damager(100);
    shell->Fire(At(3, -2));
    ASSERT_TRUE(RunUntilOff(shell->gameObject()));
    std::vector<GameObject*> bursts = Copies("Explosion_turret");
    ASSERT_EQ(bursts.size(), 1u);
    const Vector3 at = bursts[0]->transform().position();
    EXPECT_NEAR(at.x, 3, 0.05f);
    EXPECT_NEAR(at.y, -2, 0.05f);
    EXPECT_NEAR(at.z, shell->transform().position().z - 0.2f, 1e-3f);
}

// Gimmicks that catch shells ask whether one is falling.
TEST_F(CannonTest, AShellIsDropingOnlyAfterTheTopOfItsArcUntilItLands) {
    Cannon* shell = Shot<Cannon>("Cannon_turret", At(-3, 0));
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->droping());
    shell->Fire(At(3, 0));
    float highest = shell->transform().position().y;
    bool sawRising = false, sawFalling = false, wrong = false;
    for (int frame = 0; frame < 600 && shell->parabolMove->isMove; ++frame) {
        driver.Step();
        const float y = shell->transform().position().y;
        if (!shell->parabolMove->isMove)
            break;
        if (y > highest) {
            highest = y;
            sawRising = true;
            wrong = wrong || shell->droping();
        } else if (y < highest - 1e-4f) {
            sawFalling = true;
            wrong = wrong || !shell->droping();
        }
    }
    EXPECT_TRUE(sawRising && sawFalling);
    EXPECT_FALSE(wrong) << "droping follows the arc's side";
    EXPECT_FALSE(shell->droping()) << "after landing";
}

// A following shell lands on its target's own transform, however it moves.
TEST_F(CannonTest, AShellFiredAtATargetFollowsItAndAMissingTargetFiresNothing) {
    GameObject* walker = Spawn({.name = "walker", .position = At(2, 0), .maxHp = 1000, .boxWidth = 0.4f});
    Cannon* shell = Shot<Cannon>("Cannon_turret", At(-2, 0));
    ASSERT_NE(shell, nullptr);
    shell->damager = Damager(50);
    shell->Fire(walker);
    driver.Step(5);
    walker->transform().SetLocalPosition(At(3, -1));
    ASSERT_TRUE(RunUntilOff(shell->gameObject()));
    EXPECT_FLOAT_EQ(Hp(walker), 950);

    Cannon* none = Shot<Cannon>("Cannon_turret", At(-2, 0));
    none->Fire(nullptr);
    EXPECT_FALSE(none->gameObject()->activeSelf());
    EXPECT_EQ(sound.Count("cannon"), 1);
}

// With two or more opponents within 2 the split rock goes for the second
// nearest; alone, somewhere close by; it carries the rock's hit.
TEST_F(CannonTest, ASeparatingRockSendsItsSplitAtTheSecondNearestOpponent) {
    Random::SeedAll(3);
    GameObject* near = Enemy("near", At(0.2f, 0));
    GameObject* second = Enemy("second", At(1.2f, 0));
    GameObject* far = Enemy("far", At(-1.5f, 0));
    RockGolem* rock = Shot<RockGolem>("Rock_golem", At(-3, 0));
    ASSERT_NE(rock, nullptr);
    rock->damager = Damager(100);
    rock->Range = 0.5f;
    rock->separate = true;
    rock->Fire(At(0, 0));
    ASSERT_TRUE(RunUntilOff(rock->gameObject()));
    EXPECT_FLOAT_EQ(Hp(near), 900);
    EXPECT_FLOAT_EQ(Hp(second), 1000);
    std::vector<GameObject*> splits = Copies("Rock_golemSplit");
    ASSERT_EQ(splits.size(), 1u);
    Cannon* split = splits[0]->GetComponent<Cannon>();
    EXPECT_FLOAT_EQ(split->damager.damage, 100);
    ASSERT_TRUE(RunUntilOff(splits[0]));
    EXPECT_FLOAT_EQ(Hp(second), 900) << "the split lands on the second nearest";
    EXPECT_FLOAT_EQ(Hp(far), 1000);

    near->SetActive(false);
    second->SetActive(false);
    far->SetActive(false);
    RockGolem* alone = Shot<RockGolem>("Rock_golem", At(-3, 0));
    alone->damager = Damager(100);
    alone->separate = true;
    alone->Fire(At(4, 2));
    ASSERT_TRUE(RunUntilOff(alone->gameObject()));
    splits = Copies("Rock_golemSplit");
    ASSERT_EQ(splits.size(), 1u);
    ASSERT_TRUE(RunUntilOff(splits[0]));
    const Vector3 landed = splits[0]->transform().position();
    EXPECT_LE(std::abs(landed.x - 4), 1.05f);
    EXPECT_LE(std::abs(landed.y - 2), 0.75f);
}

// A bomb with bounce blasts twice, the second time the same way on and at
// half its damage; each bomb works on its own copy of the hit.
TEST_F(CannonTest, ABouncingBombBlastsTwiceTheSecondTimeFurtherOnAtHalfDamage) {
    struct Case {
        bool bounce;
        int blasts;
    };
    for (Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.bounce);
        GameObject* first = Enemy("first", At(1, 0), 0);
        GameObject* further = Enemy("further", At(2.5f, 0), 0);
        CannonBouncing* bomb = Shot<CannonBouncing>("CannonBouncing_turret", At(0, 0));
        ASSERT_NE(bomb, nullptr);
        bomb->damager = Damager(100);
        const int before = sound.Count("explosive_type1");
        bomb->Throw(At(1, 0), c.bounce);
        ASSERT_TRUE(RunUntilOff(bomb->gameObject()));
        EXPECT_EQ(sound.Count("explosive_type1") - before, c.blasts);
        EXPECT_FLOAT_EQ(Hp(first), 900) << "the first blast lands on the point";
        EXPECT_FLOAT_EQ(Hp(further), c.bounce ? 950 : 1000) << "the second the same way on, at half";
        first->SetActive(false);
        further->SetActive(false);
    }
}

// Each bomb halves only its own hit: an enemy in the middle of the three
// takes every first blast whole and every second blast at half.
TEST_F(CannonTest, TheBombsOfOneSplittingRocketEachKeepTheirOwnDamage) {
    GameObject* middle = Enemy("middle", At(0, 0));
    RocketChaseSeparateBouncingCannon* rocket =
        Shot<RocketChaseSeparateBouncingCannon>("RocketChaseSeparate_turret", At(0, 0));
    ASSERT_NE(rocket, nullptr);
    rocket->damager = Damager(80);
    rocket->bounce = true;
    rocket->transCheck = ObjectHandle(rocket->gameObject());
    rocket->OnCollision();
    std::vector<GameObject*> bombs = Copies("CannonBouncing_turret");
    ASSERT_EQ(bombs.size(), 3u);
    EXPECT_FLOAT_EQ(Hp(middle), 920) << "the rocket's own burst";
    ASSERT_TRUE(driver.RunUntil([&] { return Copies("CannonBouncing_turret").empty(); }, 900));
    EXPECT_FLOAT_EQ(Hp(middle), 920 - 3 * 80 - 3 * 40);
    EXPECT_FLOAT_EQ(rocket->damager.damage, 80);
}

// An enemy's ice ball hangs frozen for a second where it caught the shell,
// then drops to the ground point and breaks there, hurting nobody.
TEST_F(CannonTest, TheIceBallFreezesBeforeItDropsAndBreaksOnTheGround) {
    GameObject* below = Enemy("below", At(1, -1));
    IceCannonBall* ball = Shot<IceCannonBall>("IceCannonBall_enemy", At(1, 1.5f));
    ASSERT_NE(ball, nullptr);
    ball->Drop(At(1, -1));
    EXPECT_EQ(sound.Count("freeze"), 1) << "it freezes at once";
    driver.AdvanceSeconds(0.9);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 1e-4f) << "still hanging";
    EXPECT_FALSE(ball->broken());
    ASSERT_TRUE(driver.RunUntil([&] { return ball->broken(); }, 120));
    EXPECT_NEAR(ball->transform().position().y, -1, 0.15f);
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "its template ends it";
    EXPECT_FLOAT_EQ(Hp(below), 1000);
}

} // namespace
} // namespace lw::test
