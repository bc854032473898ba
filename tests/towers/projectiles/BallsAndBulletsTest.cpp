/*
 * Exercises the remaining tower, pet and boss shots one kind at a time, from firing to switching
 * off, together with the burst effect and the sprite turning they share. The fixture's ShotSource
 * pairs a shot component with a mover; a test takes a copy, arms it, fires at an object or a
 * point, and steps until the wanted moment. Many shots stay active for a while after their hit, so
 * tests wait on health, movement or switch-off as the case needs. Cases that share a world switch
 * off their objects or let bursts run out before the next one counts.
 */
#include "towers/projectiles/ProjectileTestSupport.h"

#include "battle/core/IFreeze.h"
#include "battle/core/IHypnosis.h"
#include "battle/core/IStun.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/TargetMove.h"
#include "shell/WaveMove.h"
#include "towers/PooledShots.h"
#include "towers/projectiles/Axit.h"
#include "towers/projectiles/AxitBall.h"
#include "towers/projectiles/BallArineSkill.h"
#include "towers/projectiles/BallGhidorad.h"
#include "towers/projectiles/BallIceTower.h"
#include "towers/projectiles/BallThrowDamager.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/BulletCowboy.h"
#include "towers/projectiles/BurnNode.h"
#include "towers/projectiles/DamagerBall.h"
#include "towers/projectiles/FlightFacing.h"
#include "towers/projectiles/GhostPinett.h"
#include "towers/projectiles/ShotEffect.h"
#include "towers/projectiles/SkullPinett.h"

#include <cmath>

namespace lw::test {
namespace {

// The game's own burst template, so that bursts can be seen where they show.
constexpr const char* kBurst = "WizardBallExplosion_wizard";

bool g_frozenWhenHit = false;
// Runs as part of the hit and stores the freeze state of that moment, which tells freezing before
// the damage from freezing after it.
void SeeFreeze(GameObject* victim) {
    IFreeze* freeze = victim->GetComponent<IFreeze>();
    g_frozenWhenHit = freeze && freeze->IsFreeze();
}

class BallsAndBulletsTest : public ProjectileTest {
protected:
    template <class Shot, class Mover> GameObject* ShotSource(const char* name, float speed = 10) {
        GameObject* o = CreateObject(name, sources);
        Mover* mover = o->AddComponent<Mover>();
        // The speed is set only on movers that have such a member; for the others the argument is
        // dropped without an error.
        if constexpr (requires { mover->speed; })
            mover->speed = speed;
        o->AddComponent<Shot>();
        return o;
    }
    bool RunUntilOff(GameObject* o, double seconds = 5) {
        return driver.RunUntil([&] { return !o->activeSelf(); }, int(seconds * 60));
    }
    static std::vector<ShotEffect*> Bursts() { return ActiveShots<ShotEffect>(kBurst); }
    GameObject* Enemy(const char* name, Vector3 at, float hp = 100) {
        return Spawn({.name = name, .position = at, .maxHp = hp, .boxWidth = 0.4f});
    }
};

TEST_F(BallsAndBulletsTest, ABurstOpensFromPartOfItsSizeAndFadesOutOverItsLife) {
    // Created switched off, so the sprite and its life are set up before the first showing begins.
    GameObject* o = CreateObject("Burst", nullptr, false);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = "burst_big";
    sprite->drawSize = {1.6f, 1.1f};
    sprite->color = {1, 1, 1, 0.8f};
    o->AddComponent<ShotEffect>()->life = 0.3f;
    struct Look {
        int frames; // since shown
        float share, alpha;
    };
    // A life of 0.3 s is 18 frames. The size opens from 0.55, which is 0.88 of 1.6 in width, to
    // full by frame 6. The alpha fades over the last half: at frame 15 a sixth of the life is
    // left, a third of that half, so 0.8 becomes about 0.27.
    const Look looks[] = {{0, 0.55f, 0.8f}, {6, 1, 0.8f}, {15, 1, 0.8f * (1 / 6.f) / 0.5f}};
    for (int showing : {1, 2}) { // a pooled burst starts every showing anew
        SCOPED_TRACE(showing);
        o->SetActive(true);
        int at = 0;
        for (const Look& l : looks) {
            SCOPED_TRACE(l.frames);
            // The frames are counted from the showing, so only the difference is stepped: 0, 6,
            // then 9.
            driver.Step(l.frames - at);
            at = l.frames;
            EXPECT_NEAR(sprite->drawSize.x, 1.6f * l.share, 0.01f);
            EXPECT_NEAR(sprite->drawSize.y, 1.1f * l.share, 0.01f);
            EXPECT_NEAR(sprite->color.a, l.alpha, 0.02f);
        }
        ASSERT_TRUE(RunUntilOff(o));
        // The authored size and alpha must be back by now, or the second showing would open from a
        // shrunken or faded picture.
        EXPECT_EQ(sprite->drawSize, Vector2(1.6f, 1.1f)) << "put back as authored";
        EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    }
}

TEST_F(BallsAndBulletsTest, AShotsPictureTurnsAlongItsFlightAndTheShotItselfDoesNot) {
    struct Case {
        Vector2 drawnPointing, step;
        float angle;
    };
    // The expected angle is the direction of flight less the direction the picture is drawn in:
    // flying right at 0 degrees with a picture drawn upwards at 90 gives -90.
    const Case cases[] = {
        {{1, 0}, {0.1f, 0.1f}, 45}, {{1, 0}, {-0.2f, 0}, 180}, {{0, 1}, {0.2f, 0}, -90}, {{0, 1}, {0, -0.1f}, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drawn towards (" << c.drawnPointing.x << ", " << c.drawnPointing.y
                                        << "), moving (" << c.step.x << ", " << c.step.y << ")");
        GameObject* shot = CreateObject("Shot", nullptr, false);
        // The facing component sits on a child, so the child can turn while the shot's own angle
        // stays 0.
        GameObject* look = CreateObject("Look", shot);
        look->AddComponent<FlightFacing>()->startDirection = c.drawnPointing;
        shot->SetActive(true);
        driver.Step();
        for (int i = 0; i < 3; ++i) {
            shot->transform().Translate({c.step.x, c.step.y, 0});
            driver.Step();
        }
        // The remainder brings the difference into -180 to 180, so 180 and -180 count as the same
        // turn.
        EXPECT_NEAR(std::remainder(look->transform().angleZ() - c.angle, 360.f), 0, 0.01f);
        EXPECT_FLOAT_EQ(shot->transform().angleZ(), 0);
        driver.Step(3); // standing still keeps the last turn
        EXPECT_NEAR(std::remainder(look->transform().angleZ() - c.angle, 360.f), 0, 0.01f);
        Destroy(shot);
    }
}

TEST_F(BallsAndBulletsTest, TheCowboysBulletRicochetsToTheNearestOtherTargetWhileItHasRicochets) {
    struct Case {
        int spread;
        bool neighbour;
        float targetAfter, neighbourAfter;
    };
    // With a spread of 2 the bullet goes target, neighbour, target: 100 to 60 and 100 to 80.
    // Alone, the other enemy at 9 is beyond the Range of 2, and the target is not hit again.
    for (Case c : {Case{0, true, 80, 100}, Case{1, true, 80, 80}, Case{2, true, 60, 80}, Case{2, false, 80, 100}}) {
        SCOPED_TRACE(testing::Message() << "spread " << c.spread << (c.neighbour ? ", a neighbour" : ", alone"));
        GameObject* target = Enemy("target", At(3, 0));
        GameObject* neighbour = Enemy("neighbour", c.neighbour ? At(4, 0) : At(9, 0));
        GameObject* source = ShotSource<BulletCowboy, TargetMove>("Cowboy");
        source->GetComponent<BulletCowboy>()->collisionEffect = kBurst;
        auto* bullet = Take<BulletCowboy>(source, At(0, 0));
        bullet->damager = Damager(20);
        bullet->spread = c.spread;
        bullet->Range = 2;
        bullet->layerOpponent = kEnemyMask;
        bullet->Fire(target);
        ASSERT_TRUE(RunUntilOff(bullet->gameObject()));
        EXPECT_FLOAT_EQ(Hp(target), c.targetAfter) << "a second ricochet may come back, never twice in a row";
        EXPECT_FLOAT_EQ(Hp(neighbour), c.neighbourAfter);
        // The count ends at 0 even in the lone case, where there was nobody to spend the two
        // ricochets on.
        EXPECT_EQ(bullet->spread, 0);
        ASSERT_EQ(Bursts().size(), 1u);
        EXPECT_NEAR(Bursts()[0]->transform().position().z, bullet->transform().position().z - 0.1f, 1e-4);
        for (GameObject* o : {target, neighbour, source})
            o->SetActive(false);
        // Lets this case's burst run out, since the next case expects to find exactly one.
        driver.AdvanceSeconds(0.5);
    }
}

TEST_F(BallsAndBulletsTest, TheCowboysPointShotHitsAndStunsOnlyTheFirstTargetItTouches) {
    struct Case {
        uint32_t mask;
        float firstAfter;
    };
    // A mask of 0 matches no layer, so the bullet passes both enemies and goes on to the point at
    // 5.
    for (Case c : {Case{kEnemyMask, 80}, Case{0, 100}}) {
        SCOPED_TRACE(c.mask);
        GameObject* first = Enemy("first", At(2, 0));
        GameObject* second = Enemy("second", At(3, 0));
        GameObject* source = ShotSource<BulletCowboy, PointerMove>("CowboyPoint", 8);
        // The point shot finds its victims by touch, so its source needs a trigger box of its own.
        auto* box = source->AddComponent<BoxCollider2D>();
        box->size = {0.2f, 0.2f};
        box->isTrigger = true;
        auto* bullet = Take<BulletCowboy>(source, At(0, 0));
        bullet->damager = Damager(20);
        bullet->spread = 0;
        bullet->Range = 2;
        bullet->layerOpponent = c.mask;
        bullet->stunData = {true, 2};
        bullet->Fire(At(5, 0));
        EXPECT_TRUE(bullet->useCollision);
        ASSERT_TRUE(RunUntilOff(bullet->gameObject()));
        EXPECT_FLOAT_EQ(Hp(first), c.firstAfter);
        EXPECT_EQ(first->GetComponent<IStun>()->IsStun(), c.mask != 0);
        // The second enemy also lies on the way to the point at 5, so it stays unhurt only because
        // the shot was spent on the first.
        EXPECT_FLOAT_EQ(Hp(second), 100) << "no second contact";
        EXPECT_FALSE(second->GetComponent<IStun>()->IsStun());
        if (c.mask == 0) {
            EXPECT_NEAR(bullet->transform().position().x, 5, 0.15f) << "an empty mask bursts at the point";
        }
        for (GameObject* o : {first, second, source})
            o->SetActive(false);
    }
}

TEST_F(BallsAndBulletsTest, TheIceBallFreezesItsTargetBeforeItHitsAndGoesOffTwoSecondsLater) {
    GameObject* target = Enemy("target", At(3, 0));
    auto* ball = Take<BallIceTower>(ShotSource<BallIceTower, WaveMove>("IceBall", 12), At(0, 0));
    // The callback is given inside the damager here, so it runs with the hit itself.
    ball->damager = Damager(10, DamageAction::none, Damager::Callback::Function(&SeeFreeze));
    ball->timeFreeze = 3;
    g_frozenWhenHit = false;
    ball->Fire(target);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 100; }, 300));
    EXPECT_TRUE(g_frozenWhenHit);
    EXPECT_TRUE(ball->gameObject()->activeSelf());
    // The limit of 2.1 s is just over the 2 s in the test's name, so a ball that lingers longer
    // fails.
    EXPECT_TRUE(RunUntilOff(ball->gameObject(), 2.1));
}

TEST_F(BallsAndBulletsTest, AnAcidPoolHitsOnceASecondForTheWholeSecondsOfItsTime) {
    struct Case {
        float time;
        int hits;
    };
    // The hits come at the start and then once a second: 4.5 s has them at 0, 1, 2, 3 and 4, which
    // makes 5, while 5 s also gives 5 because none falls on the end.
    for (Case c : {Case{4.5f, 5}, Case{5, 5}, Case{1, 1}}) {
        SCOPED_TRACE(c.time);
        GameObject* inside = Enemy("inside", At(0, 0), 1000);
        GameObject* outside = Enemy("outside", At(2, 0), 1000);
        GameObject* source = CreateObject("Acid", sources);
        source->AddComponent<Axit>();
        auto* acid = Take<Axit>(source, At(0, 0));
        acid->damager = Damager(10);
        acid->layerOpponent = kEnemyMask;
        acid->Action(c.time);
        // Stops half a second after the last expected hit. The 0.6 s below then goes 0.1 s past
        // the end, where one hit too many would show.
        driver.AdvanceSeconds(double(c.hits) - 0.5);
        EXPECT_FLOAT_EQ(Hp(inside), 1000 - 10 * float(c.hits));
        EXPECT_FLOAT_EQ(Hp(outside), 1000) << "only within Range";
        driver.AdvanceSeconds(0.6);
        EXPECT_FALSE(acid->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Hp(inside), 1000 - 10 * float(c.hits));
        for (GameObject* o : {inside, outside, source})
            o->SetActive(false);
    }
}

TEST_F(BallsAndBulletsTest, AnAcidBallLeavesAPoolArmedWithItsOwnHitWhereItLands) {
    GameObject* enemy = Enemy("enemy", At(4, 0), 1000);
    GameObject* source = ShotSource<AxitBall, PointerMove>("AcidBall");
    CreateObject("Ball", source);
    auto* ball = Take<AxitBall>(source, At(0, 0));
    // Names the child of the taken ball, not that of the source, because this is the object the
    // ball hides when it lands.
    ball->ballObj = ObjectHandle(ball->gameObject()->Find("Ball"));
    ball->axitSource = "Axit_acid";
    ball->damager = Damager(15);
    ball->layerOpponent = kEnemyMask;
    ball->timeAxit = 2;
    ball->Fire(At(4, 0));
    EXPECT_TRUE(ball->ballObj->activeSelf());
    // The look going off marks the landing; the ball's object stays active beyond it.
    ASSERT_TRUE(driver.RunUntil([&] { return !ball->ballObj->activeSelf(); }, 300));
    EXPECT_FLOAT_EQ(Hp(enemy), 1000 - 15) << "the pool's first hit, with the ball's damage";
    EXPECT_EQ(ActiveShots<Axit>("Axit_acid").size(), 1u);
    EXPECT_TRUE(ball->gameObject()->activeSelf()) << "the ball goes off 2 s after its look";
    EXPECT_TRUE(RunUntilOff(ball->gameObject(), 2.1));
    // A pool time of 2 gives a hit on landing and another a second later: 1000 to 985 to 970.
    EXPECT_FLOAT_EQ(Hp(enemy), 1000 - 30) << "two seconds, two hits";
    EXPECT_TRUE(ActiveShots<Axit>("Axit_acid").empty());
}

TEST_F(BallsAndBulletsTest, TheFreezingGhostsPointShotFreezesTheBestTargetThereOrNobody) {
    struct Case {
        bool someone;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.someone);
        // The enemy at 6 stands 3 away from the point aimed at, which leaves nobody there to
        // freeze.
        GameObject* enemy = Enemy("enemy", c.someone ? At(3, 0) : At(6, 0));
        auto* ghost = Take<GhostPinett>(ShotSource<GhostPinett, WaveMove>("Ghost", 12), At(0, 0));
        ghost->damager = Damager(25);
        ghost->timeFreeze = 5;
        ghost->layerOpponent = kEnemyMask;
        ghost->Fire(At(3, 0));
        ASSERT_TRUE(driver.RunUntil([&] { return !ghost->waveMove->IsMoving(); }, 300));
        EXPECT_EQ(enemy->GetComponent<IFreeze>()->IsFreeze(), c.someone);
        EXPECT_FLOAT_EQ(Hp(enemy), c.someone ? 75 : 100);
        EXPECT_TRUE(ghost->gameObject()->activeSelf());
        EXPECT_TRUE(RunUntilOff(ghost->gameObject(), 2.1)) << "off 2 s after arriving, hit or not";
        enemy->SetActive(false);
    }
}

TEST_F(BallsAndBulletsTest, TheHypnosisBallHitsAndHypnotisesEverythingWithinItsRangeForItsShooter) {
    GameObject* hero = Spawn({.name = "hero", .position = At(-3, 0), .layer = kAllyLayer});
    GameObject* inside = Enemy("inside", At(3, 0.5f));
    GameObject* outside = Enemy("outside", At(5, 0));
    // Both enemies get the component, so the outside one would show it if the ball reached too
    // far.
    auto* hypnosis = inside->AddComponent<TestHypnosis>();
    auto* notHypnotised = outside->AddComponent<TestHypnosis>();
    GameObject* source = ShotSource<BallArineSkill, PointerMove>("Hypnosis");
    source->GetComponent<BallArineSkill>()->rangeSource = kBurst;
    auto* ball = Take<BallArineSkill>(source, At(0, 0));
    ball->Range = 1;
    ball->timeAction = 4;
    ball->damager = Damager(30);
    ball->layerOpponent = kEnemyMask;
    ball->taker(hero->GetComponent<Base_Healthy>());
    Component* credited = nullptr;
    auto listener = inside->GetComponent<Base_Healthy>()->onKnockedDownByTaker.Add([&](Component* t) { credited = t; });
    // Brought down to the ball's 30 damage, so that the hit knocks the enemy out and the event
    // reports who is credited.
    inside->GetComponent<Base_Healthy>()->hp = 30;
    ball->Fire(At(3, 0));
    // Read straight after Fire with no step between, so the marker shows while the ball is still
    // on its way.
    ASSERT_EQ(Bursts().size(), 1u) << "the range marker";
    EXPECT_FLOAT_EQ(Bursts()[0]->transform().localScale.x, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(inside) <= 0; }, 300));
    EXPECT_TRUE(hypnosis->on);
    EXPECT_EQ(credited, hero->GetComponent<Base_Healthy>());
    EXPECT_FLOAT_EQ(Hp(outside), 100);
    EXPECT_FALSE(notHypnotised->on);
    EXPECT_TRUE(RunUntilOff(ball->gameObject(), 2.1));
    // The listener refers to the local `credited` and must not outlive it.
    inside->GetComponent<Base_Healthy>()->onKnockedDownByTaker.Remove(listener);
}

TEST_F(BallsAndBulletsTest, SingleHitShotsHitTheirTargetAndEndTheirOwnWay) {
    GameObject* target = Enemy("target", At(3, 0), 1000);
    auto* bullet = Take<Bullet>(ShotSource<Bullet, TargetMove>("Bullet"), At(0, 0));
    bullet->damager = Damager(10);
    bullet->Fire(target, {0.3f, 0.1f, 0});
    EXPECT_EQ(bullet->targetMove->offset, (Vector3{0.3f, 0.1f, 0}));
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(target) < 1000; }, 300));
    // The bullet is hidden by moving it far out in depth, while its object stays active a little
    // longer.
    EXPECT_LT(bullet->transform().position().z, -900) << "hidden at once";
    EXPECT_TRUE(RunUntilOff(bullet->gameObject(), 2.1));

    struct Case {
        const char* name;
        bool skull;
        float depth;
    };
    // The thrown ball's burst lies 0.1 in front of the ball, the skull's at the ball's own depth.
    for (Case c : {Case{"thrown", false, -0.1f}, Case{"skull", true, 0}}) {
        SCOPED_TRACE(c.name);
        ThrownBall* ball = nullptr;
        if (c.skull) {
            GameObject* source = ShotSource<SkullPinett, ParabolMove>("Skull");
            source->GetComponent<SkullPinett>()->explosive = kBurst;
            ball = Take<SkullPinett>(source, At(0, 0));
        } else {
            GameObject* source = ShotSource<BallThrowDamager, ParabolMove>("Thrown");
            source->GetComponent<BallThrowDamager>()->explosiveSource = kBurst;
            ball = Take<BallThrowDamager>(source, At(0, 0));
        }
        // All three shots hit the same target, so each case measures from the health it finds: 990
        // to 980, then 980 to 970.
        const float before = Hp(target);
        ball->damager = Damager(10);
        ball->Fire(target);
        ASSERT_TRUE(RunUntilOff(ball->gameObject()));
        EXPECT_FLOAT_EQ(Hp(target), before - 10);
        ASSERT_EQ(Bursts().size(), 1u);
        EXPECT_NEAR(Bursts()[0]->transform().position().z, ball->transform().position().z + c.depth, 1e-4);
        driver.AdvanceSeconds(0.5);
    }
}

TEST_F(BallsAndBulletsTest, APetsBallThatHasNotArrivedWithinThreeSecondsBurstsWithoutDamage) {
    GameObject* target = Enemy("target", At(9, 0));
    // At a speed of 1 the 18 units to the target would take far longer than 3 seconds, so the time
    // limit comes first.
    GameObject* source = ShotSource<DamagerBall, TargetMove>("PetBall", 1);
    source->GetComponent<DamagerBall>()->explosive = kBurst;
    auto* ball = Take<DamagerBall>(source, At(-9, 0));
    ball->damager = Damager(10);
    ball->Fire(target);
    driver.AdvanceSeconds(3.05);
    EXPECT_EQ(Bursts().size(), 1u);
    EXPECT_LT(ball->transform().position().z, -900) << "hidden at once";
    // The mover has to stop as well, or the hidden ball could still arrive and hit.
    EXPECT_FALSE(ball->targetMove->IsMoving());
    driver.AdvanceSeconds(2.5);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Hp(target), 100);
}

TEST_F(BallsAndBulletsTest, TheBossFireBallHitsItsTargetWhereverItWentAndBurnsWhereItLands) {
    GameObject* target = Enemy("target", At(3, 0), 1000);
    auto* ball = Take<BallGhidorad>(ShotSource<BallGhidorad, ParabolMove>("FireBall"), At(0, 0));
    ball->burnNodeSource = "BurnNode_boss";
    ball->damager = Damager(40);
    ball->damagerBurn = Damager(5);
    ball->layerTarget = kEnemyMask;
    ball->Fire(target);
    // Moved only after Fire, which separates the two places: the arc ends at 3 while the target
    // stands at 5.
    target->transform().SetPosition(At(5, 0)); // it walks away from the landing point
    ASSERT_TRUE(RunUntilOff(ball->gameObject()));
    // Exactly one hit of 40 also shows that the burning node, 2 away, has not touched the target.
    EXPECT_FLOAT_EQ(Hp(target), 1000 - 40) << "the thrown-at target is hit where it is now";
    std::vector<BurnNode*> nodes = ActiveShots<BurnNode>("BurnNode_boss");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_NEAR(nodes[0]->transform().position().x, 3, 0.05f) << "the node stays at the landing point";
    // The node carries the separate burn damage of 5, not the ball's 40, and takes over the ball's
    // target mask.
    EXPECT_FLOAT_EQ(nodes[0]->damager.damage, 5);
    EXPECT_EQ(nodes[0]->layerTarget, kEnemyMask);
}

} // namespace
} // namespace lw::test
