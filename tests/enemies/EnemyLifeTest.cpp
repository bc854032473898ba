// An enemy's walk, its death with the kill gold, its leak through the exit
// and its revival as another kind, in a real battle scene.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/flow/EnemyMotorStandIn.h"
#include "enemies/Enemy_Revival.h"

namespace lw::test {
namespace {

using EnemyLifeTest = EnemyBattleTest;

// Stage 1, normal level: the stats are x0.75 hp and x0.85 damage.
constexpr float kHp = 0.75f;

// A status effect is judged by the ground covered: each case spawns a fresh walker, applies one
// effect or a pair, and compares the distance walked in two seconds with the plain speed times a
// factor. The walker is then taken away, so no effect carries over to the next case.
TEST_F(EnemyLifeTest, WalksItsLaneAtItsSpeedUnderTheStatusEffects) {
    // The row gives the kind, its template, 1000 hit points and a speed of 2 units a second; later
    // rows go on with damage, kill gold and the lives a leak costs.
    Begin({{kFoot, "Enemy_walker", 1000, 2}});
    struct Case {
        const char* what;
        void (*apply)(Base_Affect&);
        float factor;
    };
    // The factors multiply when effects are combined: slowed is 0.3 and sped up is 2, so both
    // together give 0.6. The 0.5 handed to Slow is not the factor itself.
    const Case cases[] = {
        {"plain", [](Base_Affect&) {}, 1},
        {"slowed", [](Base_Affect& a) { a.Slow(0.5f, 10); }, 0.3f},
        {"sped up", [](Base_Affect& a) { a.SpeedUp(10); }, 2},
        {"slowed and sped up", [](Base_Affect& a) { a.Slow(0.5f, 10), a.SpeedUp(10); }, 0.6f},
        {"stunned", [](Base_Affect& a) { a.Stun(10); }, 0},
        {"frozen", [](Base_Affect& a) { a.Freeze(10); }, 0},
        {"rooted", [](Base_Affect& a) { a.Rope(10, "Rope"); }, 0},
        {"shocked", [](Base_Affect& a) { a.ElectricShock(10, 20); }, 0},
    };
    int lane = 0;
    for (const Case& c : cases) {
        GameObject* e = Spawn(kFoot, lane++ % 3, 2);
        ASSERT_NE(e, nullptr);
        c.apply(*e->GetComponent<Base_Affect>());
        // The start distance is read one step after the effect is applied, which keeps the frame
        // in which it takes hold out of the measurement.
        driver.Step(1);
        const float before = Distance(e);
        driver.AdvanceSeconds(2);
        // Two seconds at speed 2 cover 4 units plain, 4 x 0.3 = 1.2 slowed, 8 sped up and 2.4 with
        // both; the four holding effects must leave it at 0.
        EXPECT_NEAR(Distance(e) - before, 2 * 2 * c.factor, 0.1f) << c.what;
        // The reported speed has to agree with the walk: zero for the cases that hold the enemy
        // still and non-zero for the rest, slowed ones included.
        EXPECT_EQ(e->GetComponent<Enemy_Motor>()->GetCurrentSpeed() != 0, c.factor != 0) << c.what;
        e->GetComponent<ObjectInit>()->DestroyObject();
        // DestroyObject puts the enemy away without a death, so the test itself takes back the one
        // that Spawn added to the count.
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    }
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The wave spawner brings the stage's enemies onto their lanes with their
// own motor (not the stand-in), scaled and walking.
TEST_F(EnemyLifeTest, WavesOfTheSpawnerWalkWithTheEnemysOwnMotor) {
    Begin({{kFoot, "Enemy_walker", 1000, 2}});
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("wave_announced").empty(); }, 60 * 60));
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Events("enemy_spawned").empty(); }, 60 * 10));
    std::vector<Enemy_Motor*> motors;
    Engine::Current()->FindObjectsOfType(motors);
    ASSERT_EQ(motors.size(), 1u);
    GameObject* e = motors[0]->gameObject();
    EXPECT_EQ(e->GetComponent<EnemyMotorStandIn>(), nullptr);
    // The addresses are compared, so the motor must point at the scene's own road and not at a
    // copy of it.
    EXPECT_EQ(motors[0]->path, &RoadOf());
    EXPECT_FLOAT_EQ(Health(e)->currentHp(), 1000 * kHp);
    const float start = Distance(e);
    driver.AdvanceSeconds(1);
    EXPECT_NEAR(Distance(e) - start, 2, 0.1f);
}

// A lane number past the road's lanes walks the nearest lane there is.
TEST_F(EnemyLifeTest, LaneNumbersAreClampedToTheRoadsLanes) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    const lw::Road& road = RoadOf();
    ASSERT_EQ(road.size(), 3u);
    // The pairs are the lane asked for and the lane expected on a road with lanes 0 to 2: 7 comes
    // down to 2, -3 comes up to 0, and 1 stays as it is.
    for (auto [asked, walked] : {std::pair{7, 2}, std::pair{-3, 0}, std::pair{1, 1}}) {
        // GetEnemy is used here in place of a full release, so the test does the rest by hand: it
        // raises the count, places the enemy, runs Init and then sets the path with the lane
        // number under test.
        GameObject* e = spawner()->GetEnemy(kFoot);
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
        e->transform().SetPosition(road[size_t(walked)].front());
        e->GetComponent<ObjectInit>()->Init();
        auto* motor = e->GetComponent<Enemy_Motor>();
        motor->SetPath(road, asked, 0);
        EXPECT_EQ(motor->lane, walked) << asked;
        driver.AdvanceSeconds(1);
        // The height must still be that of the lane's first point after a second of walking; an
        // enemy steering for another lane would drift off it.
        EXPECT_NEAR(e->transform().position().y, road[size_t(walked)].front().y, 1e-3f) << asked;
        // One second at speed 1 from distance 0 leaves 19 units to the exit, so the lane is 20
        // long.
        EXPECT_NEAR(motor->distanceExit(), 19, 0.1f) << asked;
    }
}

TEST_F(EnemyLifeTest, AKillPaysItsPriceTakesItOffTheCountAndDespawnsItAfterItsDeath) {
    Begin({{kFoot, "Enemy_walker", 1000, 1, 100, 40}});
    const int gold = GamePlay_Data::Money();
    GameObject* e = Spawn(kFoot, 1, 5);
    // The count is taken after the spawn, so it includes this enemy and must fall by exactly one.
    const int count = GamePlay_Data::CountEnemies();
    GameObject* tower = Ally({0, 3, 3});
    // The enemy has 1000 x 0.75 = 750 hit points. The first hit of 400 leaves 350 and pays
    // nothing; the second takes it below zero and pays the 40.
    Health(e)->TakeDamage(tower->GetComponent<Base_Healthy>(), Damager(400));
    EXPECT_EQ(GamePlay_Data::Money(), gold) << "still alive";
    Health(e)->TakeDamage(tower->GetComponent<Base_Healthy>(), Damager(400));
    EXPECT_FALSE(Health(e)->IsLife());
    EXPECT_EQ(GamePlay_Data::Money(), gold + 40);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    ASSERT_FALSE(boards.sounds.empty());
    EXPECT_TRUE(boards.sounds.back() == "enemy_die1" || boards.sounds.back() == "enemy_die2");

    const float before = Distance(e);
    // The three waits bring the clock to 1.0, 2.4 and 2.8 s after the kill. Animation and wait end
    // at 0.8 + 1.5 = 2.3 s, so the second check falls inside the fade and the third after it.
    driver.AdvanceSeconds(1.0);
    EXPECT_TRUE(e->activeInHierarchy()) << "the death animation (0.8 s) and 1.5 s wait";
    EXPECT_FLOAT_EQ(Distance(e), before) << "a dead enemy does not walk";
    driver.AdvanceSeconds(1.4);
    EXPECT_TRUE(e->activeInHierarchy()) << "fading";
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(e->activeInHierarchy()) << "despawned after the fade";
    // Gold and count are read again after the despawn, because a reward tied to the fade's end as
    // well would show up only now.
    EXPECT_EQ(GamePlay_Data::Money(), gold + 40) << "paid once";
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
}

// A kill by a hero pays its equipment share on top, also through a shot
// that carries the hero; a shot whose shooter is gone, a tower and damage
// over time pay the price alone.
TEST_F(EnemyLifeTest, AHerosKillPaysItsGoldShareOnTop) {
    Begin({{kFoot, "Enemy_walker", 100, 0, 100, 25}});
    GameObject* hero = Ally({0, 3, 3});
    // A share of 0.1 on a price of 25 is 2.5, of which 2 is paid: the fraction is dropped, hence
    // the 25 + 2 in the table.
    hero->AddComponent<FakeHeroGold>()->share = 0.1f;
    Component* heroTaker = hero->GetComponent<Base_Healthy>();
    GameObject* shotObject = Ally({1, 3, 3});
    auto* shot = shotObject->AddComponent<FakeShot>();
    GameObject* tower = Ally({2, 3, 3});

    struct Case {
        const char* what;
        std::function<void(GameObject*)> kill;
        int paid;
    };
    // One shot object serves two cases. Its taker is set inside the lambda just before the hit, so
    // the hero from the earlier case is gone when the shot without a shooter strikes.
    const std::vector<Case> cases = {
        {"hero", [&](GameObject* e) { Health(e)->TakeDamage(heroTaker, Damager(1000)); }, 25 + 2},
        {"shot carrying the hero",
         [&](GameObject* e) {
             shot->taker(heroTaker);
             Health(e)->TakeDamage(shot, Damager(1000));
         },
         25 + 2},
        {"shot whose shooter is gone",
         [&](GameObject* e) {
             shot->taker(nullptr);
             Health(e)->TakeDamage(shot, Damager(1000));
         },
         25},
        {"tower", [&](GameObject* e) { Health(e)->TakeDamage(tower->GetComponent<Base_Healthy>(), Damager(1000)); },
         25},
        {"burn", [&](GameObject* e) { e->GetComponent<Base_Affect>()->Burn("fire", 1000, 3); }, 25},
        {"bleed", [&](GameObject* e) { e->GetComponent<Base_Affect>()->Bleed("cut", 1000, 3); }, 25},
    };
    for (const Case& c : cases) {
        GameObject* e = Spawn(kFoot, 0, 3);
        const int gold = GamePlay_Data::Money();
        c.kill(e);
        // No step runs between the kill and this check, so burn and bleed too must take the 75 hit
        // points within the call that applies them.
        EXPECT_FALSE(Health(e)->IsLife()) << c.what;
        EXPECT_EQ(GamePlay_Data::Money() - gold, c.paid) << c.what;
        // Three seconds outlast the death animation, the wait and the fade, so the field is empty
        // again before the next case.
        driver.AdvanceSeconds(3);
        EXPECT_FALSE(e->activeInHierarchy()) << c.what;
    }
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
}

TEST_F(EnemyLifeTest, ALeakCostsItsLivesAndNoGoldAndIsPosted) {
    // At speed 10 an enemy set down at 15 on the 20 unit lane reaches the exit in about half a
    // second. The second kind costs three lives.
    Begin({{kFoot, "Enemy_walker", 1000, 10}, {kBig, "Enemy_brute", 1000, 10, 100, 25, 3}});
    int posted = 0;
    // The handler counts an event only if its handle still leads to an object and that object is
    // already inactive, which fixes the order: the leaking enemy is put away first and the event
    // posted afterwards.
    EventDispatcher::AddEvent(EventID::EnemyEndRoad, [&](const std::any& a) {
        const ObjectHandle* h = EventArg<ObjectHandle>(a);
        posted += h && h->Get() && !h->Get()->activeInHierarchy();
    });
    const int lives = GamePlay_Data::Healthy();
    const int gold = GamePlay_Data::Money();
    GameObject* e = Spawn(kFoot, 2, 15);
    ASSERT_TRUE(driver.RunUntil([&] { return !e->activeInHierarchy(); }, 120));
    EXPECT_EQ(GamePlay_Data::Healthy(), lives - 1);
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    EXPECT_EQ(posted, 1);
    ASSERT_FALSE(Events("enemy_exit").empty());

    // Three lives with two left: the battle is lost and the lives show 0.
    GamePlay_Data::SetHealthy(2);
    GameObject* big = Spawn(kBig, 0, 15);
    ASSERT_TRUE(driver.RunUntil([&] { return !big->activeInHierarchy(); }, 120));
    // 2 - 3 would be -1; the stored lives stop at 0.
    EXPECT_EQ(GamePlay_Data::Healthy(), 0);
    EXPECT_EQ(posted, 2);
    ASSERT_TRUE(RunToEnd());
    ASSERT_FALSE(Events("battle_end").empty());
    EXPECT_EQ(Events("battle_end").back()["victory"], false);
}

// Killed at 60 % of its lane, the reviver gives way to a runner at the same
// point of the same lane, which walks on from there; the count is unchanged
// through the swap and the kill gold is paid.
TEST_F(EnemyLifeTest, ARevivingEnemyComesBackAsItsSuccessorOnTheSameLane) {
    // The reviver has speed 0, so it stays at distance 12 of 20, the 60 %, until it is killed. The
    // runner's 500 hit points scale to 375.
    Begin({{kFoot, "Enemy_walker"}, {kReviver, "test/Reviver", 1000, 0, 100, 30}, {kRunner, "Enemy_runner", 500, 1}});
    GameObject* e =
        spawner()->ReleaseEnemy(kReviver, RoadOf(), 2, 12, Extensions::GetPositionAtDistance(RoadOf()[2], 12), "wave");
    ASSERT_NE(e, nullptr);
    driver.Step(2);
    const Vector3 at = e->transform().position();
    const int count = GamePlay_Data::CountEnemies();
    const int gold = GamePlay_Data::Money();
    Health(e)->KnockedDown();
    EXPECT_EQ(GamePlay_Data::Money(), gold + 30);
    // The count is checked right after the kill, before the successor has come: the place is held
    // through the whole swap, so at no moment does the field look cleared.
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    ASSERT_TRUE(driver.RunUntil([&] { return !e->activeInHierarchy(); }, 120));
    // The successor is asked of the old enemy after it has gone inactive; its component still
    // answers then.
    GameObject* next = e->GetComponent<Enemy_Revival>()->successor();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetComponent<Enemy_Data>()->database->enemyID, kRunner);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    auto* motor = next->GetComponent<Enemy_Motor>();
    EXPECT_EQ(motor->lane, 2);
    EXPECT_EQ(motor->path, &RoadOf());
    EXPECT_NEAR(motor->currentDistance(), 12, 0.05f);
    EXPECT_NEAR(Vector3::Distance(next->transform().position(), at), 0, 0.05f);
    EXPECT_FLOAT_EQ(Health(next)->currentHp(), 500 * kHp) << "fresh and full";
    // Entry 0 is the reviver's own release and entry 1 the runner's, which is why the checks below
    // read index 1.
    ASSERT_EQ(Events("enemy_spawned").size(), 2u);
    EXPECT_EQ(Events("enemy_spawned")[1]["by"], "revival");
    EXPECT_EQ(Events("enemy_spawned")[1]["lane"], 2);
    EXPECT_TRUE(Events("enemy_killed").empty()) << "replaced, not killed";
    ASSERT_EQ(Events("enemy_replaced").size(), 1u);
    EXPECT_EQ(Events("enemy_replaced")[0]["by"], "revival");
    EXPECT_EQ(Events("enemy_replaced")[0]["successors"], nlohmann::json({"enemy1"}));
    driver.AdvanceSeconds(1);
    // One second at the runner's speed of 1 takes it from 12 to 13.
    EXPECT_NEAR(motor->currentDistance(), 13, 0.1f) << "walks on from there";
}

// The execution strike takes an enemy off at once, with no reward and one
// count drop, logged as a kill by "execution"; a boss, or an enemy already
// down, refuses it.
TEST_F(EnemyLifeTest, AnExecutionRemovesAnEnemyAtOnceButNotABoss) {
    EnemyKind boss{kBig, "Enemy_brute", 1000, 0};
    // The flag is set by name because the braces above fill only the leading fields. Both kinds
    // have speed 0, so neither can leak while the counts are compared.
    boss.boss = true;
    Begin({{kFoot, "Enemy_walker", 1000, 0, 100, 30}, boss});
    const lw::Road& road = RoadOf();
    GameObject* e = spawner()->ReleaseEnemy(kFoot, road, 1, 5, road[1][0], "wave");
    GameObject* b = spawner()->ReleaseEnemy(kBig, road, 0, 5, road[0][0], "wave");
    ASSERT_TRUE(e && b);
    driver.Step(2);
    const int count = GamePlay_Data::CountEnemies();
    const int gold = GamePlay_Data::Money();

    IEnemyExecution* execution = e->GetComponent<IEnemyExecution>();
    ASSERT_NE(execution, nullptr);
    EXPECT_TRUE(execution->Execute());
    // Nothing is stepped after Execute, so the enemy must be inactive when the call returns,
    // without the death animation and fade of an ordinary kill.
    EXPECT_FALSE(e->activeInHierarchy());
    EXPECT_FLOAT_EQ(Health(e)->currentHp(), 0);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    ASSERT_EQ(Events("enemy_killed").size(), 1u);
    EXPECT_EQ(Events("enemy_killed")[0]["by"], "execution");
    EXPECT_EQ(Events("enemy_killed")[0]["gold"], 0);
    // A second strike on the same enemy has to return false and leave the count alone, or one
    // enemy would be taken off twice.
    EXPECT_FALSE(execution->Execute()) << "already gone";
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);

    EXPECT_FALSE(b->GetComponent<IEnemyExecution>()->Execute());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_TRUE(Health(b)->IsLife());
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);

    // A plain kill pays its price and says so.
    Health(b)->KnockedDown();
    // The boss refuses the strike but can still be killed. Its row names no price, so the
    // support's default of 25 is paid; the enemy executed before it added nothing.
    EXPECT_EQ(GamePlay_Data::Money(), gold + 25);
    ASSERT_EQ(Events("enemy_killed").size(), 2u);
    EXPECT_EQ(Events("enemy_killed")[1]["gold"], 25);
    // An ordinary kill carries no "by" key at all, so a reader of the log must test for the key
    // before using it.
    EXPECT_FALSE(Events("enemy_killed")[1].contains("by"));
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 2);
}

} // namespace
} // namespace lw::test
