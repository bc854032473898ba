// The effects only enemies take (hypnosis, take away, hell fire, the
// Vermando buff), being held by allies and fighting them.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Body.h"
#include "enemies/BuffVermando.h"
#include "enemies/Enemy_Attack.h"
#include "enemies/Enemy_HellFire.h"
#include "enemies/Enemy_Hypnosis.h"
#include "enemies/Enemy_TakeAway.h"
#include "enemies/Enemy_Waiting.h"

namespace lw::test {
namespace {

using EnemyStatusTest = EnemyBattleTest;

// Hypnotised, an enemy walks back at its own speed, on the OpponentAll
// layer, and stops at the lane's start; when the spell ends it walks on.
TEST_F(EnemyStatusTest, AHypnotisedEnemyWalksBackAndStopsAtTheLanesStart) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    GameObject* e = Spawn(kFoot, 0, 1);
    driver.Step(1);
    e->GetComponent<Enemy_Hypnosis>()->Hypnosis(3);
    e->GetComponent<Enemy_Hypnosis>()->Hypnosis(1);
    EXPECT_EQ(e->layer(), EnemyLayers::kOpponentAll);
    const float start = Distance(e);
    driver.AdvanceSeconds(0.5);
    EXPECT_NEAR(Distance(e), start - 0.5f, 0.05f);
    driver.AdvanceSeconds(2);
    EXPECT_NEAR(Distance(e), 0, 1e-4f) << "never before the lane's start";
    EXPECT_TRUE(e->GetComponent<Enemy_Hypnosis>()->IsHypnosis()) << "the longer stack still runs";
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(e->GetComponent<Enemy_Hypnosis>()->IsHypnosis());
    EXPECT_EQ(e->layer(), EnemyLayers::kEnemy);
    const float back = Distance(e);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - back, 1, 0.05f) << "walks forward again";
}

TEST_F(EnemyStatusTest, AnEnemyImmuneToHypnosisShowsImmunityAndWalksOn) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    GameObject* e = Spawn(kFoot, 0, 3);
    e->GetComponent<Enemy_Hypnosis>()->canHypnosis = false;
    driver.Step(1);
    const float start = Distance(e);
    e->GetComponent<Enemy_Hypnosis>()->Hypnosis(3);
    EXPECT_FALSE(e->GetComponent<Enemy_Hypnosis>()->IsHypnosis());
    EXPECT_EQ(e->layer(), EnemyLayers::kEnemy);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - start, 1, 0.05f);
}

// A walking enemy is carried 2 units back for 1 s at speed -2 without
// turning, also while slowed; a held or stunned one is not taken.
TEST_F(EnemyStatusTest, TakeAwayCarriesOnlyAWalkingEnemyAtItsOwnSpeed) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    struct Case {
        const char* what;
        int mode; // 0 walking, 1 slowed, 2 held, 3 stunned
        float moved;
    };
    const Case cases[] = {{"walking", 0, -2}, {"slowed", 1, -2}, {"held", 2, 0}, {"stunned", 3, 0}};
    for (const Case& c : cases) {
        GameObject* e = Spawn(kFoot, 1, 8);
        driver.Step(2);
        GameObject* visual = e->GetComponent<Body>()->body.Get();
        const bool facing = visual->transform().flipY();
        GameObject* ally = nullptr;
        if (c.mode == 1)
            e->GetComponent<Base_Affect>()->Slow(0.5f, 5);
        if (c.mode == 2) {
            ally = Ally({0, 5, 5});
            e->GetComponent<Enemy_Waiting>()->AddTarget(ally);
        }
        if (c.mode == 3)
            e->GetComponent<Base_Affect>()->Stun(5);
        const float start = Distance(e);
        e->GetComponent<Enemy_TakeAway>()->TakeAway(-2, 1);
        EXPECT_EQ(e->GetComponent<Enemy_TakeAway>()->IsTakeAway(), c.moved != 0) << c.what;
        driver.AdvanceSeconds(1);
        EXPECT_NEAR(Distance(e) - start, c.moved, 0.1f) << c.what;
        EXPECT_EQ(visual->transform().flipY(), facing) << c.what << ": carried without turning";
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        if (ally)
            Destroy(ally);
    }
}

// 300 of 1000 becomes 600 of 2000; after a hit of 200 the end leaves 200 of
// 1000. The doubling is on the enemy's own copy: the definition keeps its record.
TEST_F(EnemyStatusTest, HellFireDoublesHitPointsAndUndoesItWhenTheLastStackEnds) {
    Begin({{kFoot, "Enemy_walker", 1000 / 0.75f, 0}});
    GameObject* e = Spawn(kFoot, 0, 4);
    ASSERT_NEAR(Stats(e)->maxHp, 1000, 0.01f);
    Health(e)->SetCurrentHp(300);
    auto* fire = e->GetComponent<Enemy_HellFire>();
    fire->HellFire(2);
    driver.AdvanceSeconds(1);
    fire->HellFire(2);
    EXPECT_NEAR(Health(e)->currentHp(), 600, 0.01f);
    EXPECT_NEAR(Stats(e)->maxHp, 2000, 0.01f);
    EXPECT_NEAR(ResourcesData::GetEnemyDatabase(kFoot)->enemyData()->maxHp, 1000 / 0.75f, 0.01f);
    Health(e)->TakeDamage(nullptr, Damager(200));
    driver.AdvanceSeconds(1.5);
    EXPECT_TRUE(fire->IsHellFire()) << "the second stack runs to its own end";
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(fire->IsHellFire());
    EXPECT_NEAR(Health(e)->currentHp(), 200, 0.01f);
    EXPECT_NEAR(Stats(e)->maxHp, 1000, 0.01f);

    // Despawned while burning, it comes back with its own maximum.
    fire->HellFire(10);
    e->GetComponent<ObjectInit>()->DestroyObject();
    GameObject* again = Spawn(kFoot, 0, 4);
    EXPECT_EQ(again, e);
    EXPECT_FALSE(fire->IsHellFire());
    EXPECT_NEAR(Stats(again)->maxHp, 1000, 0.01f);
}

TEST_F(EnemyStatusTest, TheVermandoBuffMakesAnEnemyFasterStrongerAndLargerUntilItsLastStackEnds) {
    Begin({{kFoot, "Enemy_walker", 1000, 1, 100}});
    GameObject* e = Spawn(kFoot, 0, 2);
    driver.Step(1);
    const float damage = Stats(e)->damage;
    const float hp = Health(e)->currentHp();
    BuffVermando* buff = BuffVermando::Force(e, 2);
    BuffVermando::Force(e, 1);
    EXPECT_EQ(e->GetComponent<BuffVermando>(), buff) << "one buff per enemy";
    EXPECT_FLOAT_EQ(Stats(e)->damage, damage * 2);
    EXPECT_FLOAT_EQ(Health(e)->currentHp(), hp * 2);
    EXPECT_FLOAT_EQ(e->transform().localScale().x, 1.5f);
    float start = Distance(e);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - start, 1.5f, 0.05f);
    driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(buff->IsBuff());
    EXPECT_FLOAT_EQ(Stats(e)->damage, damage);
    EXPECT_FLOAT_EQ(e->transform().localScale().x, 1);
    start = Distance(e);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - start, 1, 0.05f);

    // Despawned while buffed, the pooled enemy comes back as itself.
    BuffVermando::Force(e, 10);
    e->GetComponent<ObjectInit>()->DestroyObject();
    GameObject* again = Spawn(kFoot, 0, 2);
    EXPECT_EQ(again, e);
    EXPECT_FLOAT_EQ(again->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(Stats(again)->damage, damage);
    driver.Step(1);
    start = Distance(again);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(again) - start, 1, 0.05f);
}

// Held by two allies, an enemy walks on only when both have let go; a
// despawned ally that did not let go no longer holds it.
TEST_F(EnemyStatusTest, AHeldEnemyStopsUntilEveryAllyHasLetGo) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    GameObject* e = Spawn(kFoot, 0, 2);
    driver.Step(1);
    IEnemyWaiting* waiting = e->GetComponent<IEnemyWaiting>();
    ASSERT_NE(waiting, nullptr);
    GameObject* a = Ally({0, 6, 6});
    GameObject* b = Ally({1, 6, 6});
    waiting->AddTarget(a);
    waiting->AddTarget(b);
    waiting->AddTarget(a);
    float start = Distance(e);
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Distance(e), start);
    waiting->RemoveTarget(a);
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Distance(e), start) << "b still holds it";
    b->SetActive(false);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - start, 1, 0.05f);

    // A flier can never be held.
    waiting->RemoveTarget(b);
    e->GetComponent<Enemy_Waiting>()->activate = false;
    waiting->AddTarget(a);
    EXPECT_FALSE(waiting->isWating());
}

// A melee enemy engages an ally in reach on nearly its own height: it stops,
// hesitates 0.5 s on the new target, then hits for its damage on the attack
// animation's event; an ally 0.5 higher, or one fighting another enemy, is
// never taken.
TEST_F(EnemyStatusTest, AMeleeEnemyStopsAndFightsAnAllyInReach) {
    Begin({{kFoot, "Enemy_walker", 1000, 1, 200, 25, 1, 0.8f, 1}});
    struct Case {
        const char* what;
        float dy;
        bool busy;
        bool engaged;
    };
    const Case cases[] = {{"level", 0, false, true},
                          {"0.49 higher", 0.49f, false, true},
                          {"0.5 higher", 0.5f, false, false},
                          {"fighting another enemy", 0, true, false}};
    for (const Case& c : cases) {
        GameObject* e = Spawn(kFoot, 0, 3);
        driver.Step(1);
        const Vector3 p = e->transform().position();
        GameObject* ally = Ally({p.x + 0.9f, p.y + c.dy, p.y + c.dy});
        GameObject* other = nullptr;
        if (c.busy) {
            other = Ally({5, -5, -5});
            auto* attack = ally->AddComponent<Enemy_Attack>();
            attack->target(other);
        }
        const float hp = Health(ally)->currentHp();
        const float start = Distance(e);
        auto* attack = e->GetComponent<Enemy_Attack>();
        const bool engaged = driver.RunUntil([&] { return attack->target() == ally; }, 30);
        EXPECT_EQ(engaged, c.engaged) << c.what;
        if (c.engaged) {
            const double t0 = Time::time();
            const float at = Distance(e);
            EXPECT_LT(at - start, 0.25f) << c.what << ": engages within one search";
            ASSERT_TRUE(driver.RunUntil([&] { return Health(ally)->currentHp() < hp; }, 120)) << c.what;
            const double t1 = Time::time();
            EXPECT_NEAR(t1 - t0, 0.5 + 0.35, 0.05) << c.what << ": hesitates, then lands on the event";
            EXPECT_FLOAT_EQ(Health(ally)->currentHp(), hp - 200 * 0.85f) << c.what << ": one blow";
            EXPECT_FLOAT_EQ(Distance(e), at) << c.what << ": stands while it fights";
            ASSERT_TRUE(driver.RunUntil([&] { return Health(ally)->currentHp() < hp - 200; }, 240)) << c.what;
            EXPECT_NEAR(Time::time() - t1, 0.25 + 1 + 0.35, 0.05)
                << c.what << ": the next blow after its reload, without hesitating again";
        } else {
            EXPECT_GT(Distance(e), start + 0.2f) << c.what << ": walks on";
        }
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        Destroy(ally);
        if (other)
            Destroy(other);
        driver.Step(1);
    }
}

// A flier engages only an ally that can hit it back: one whose attack
// cannot reach the air would never damage it, so the flier would stand over
// it for the rest of the battle. It flies on instead, to the end of its lane.
TEST_F(EnemyStatusTest, AFlierPassesAnAllyThatCannotHitTheAir) {
    constexpr EnemyID kBat = EnemyID::enemy3;
    InstallEnemies({{kBat, "Enemy_bat", 1000, 1, 200, 25, 1, 0.8f, 1, MovementType::air}},
                   {Road(0), Road(2, 3, MovementType::air)});
    StartBattle();
    driver.Step(2);
    struct Case {
        const char* what;
        std::vector<MovementType> hits;
        bool engaged;
    };
    const Case cases[] = {{"hits every kind", {}, true},
                          {"hits the air", {MovementType::road, MovementType::air}, true},
                          {"hits only the road", {MovementType::road}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* e = Spawn(kBat, 0, 3, MovementType::air);
        driver.Step(1);
        const Vector3 p = e->transform().position();
        GameObject* ally = Ally({p.x + 0.9f, p.y, p.y});
        ally->AddComponent<Enemy_Attack>()->TypeTargets = c.hits;
        auto* attack = e->GetComponent<Enemy_Attack>();
        const float start = Distance(e);
        const bool engaged = driver.RunUntil([&] { return attack->target() == ally; }, 30);
        EXPECT_EQ(engaged, c.engaged);
        if (!c.engaged) {
            const int lives = GamePlay_Data::Healthy();
            EXPECT_TRUE(driver.RunUntil([&] { return !e->activeSelf(); }, 60 * 30)) << "reaches the lane's end";
            EXPECT_GT(Distance(e), start + 10);
            EXPECT_EQ(GamePlay_Data::Healthy(), lives - 1);
        } else {
            e->GetComponent<ObjectInit>()->DestroyObject();
            GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        }
        Destroy(ally);
        driver.Step(1);
    }
}

} // namespace
} // namespace lw::test
