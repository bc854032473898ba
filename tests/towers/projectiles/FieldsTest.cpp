// The beams and fields on their shipped templates, with test shooters: the
// tornado, the burning ball and its nodes, the black cloud, the laser and
// its bolt, the ice spike, the lava pool and the wizard's status beams.

#include "towers/projectiles/ProjectileTestSupport.h"

#include "battle/core/IChicken.h"
#include "battle/core/ITakeAway.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/map/PathMovement.h"
#include "platform/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "towers/projectiles/BlackCloud.h"
#include "towers/projectiles/BurnBall.h"
#include "towers/projectiles/BurnNode.h"
#include "towers/projectiles/IceDamager.h"
#include "towers/projectiles/Laser.h"
#include "towers/projectiles/LaserShoot.h"
#include "towers/projectiles/Lava.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/Tornado.h"
#include "towers/projectiles/WizardBeam.h"

namespace lw::test {
namespace {

// It only records the calls and never moves its object, so a carried walker stays where the test
// put it. What the tornado does to it is read from the list as pairs of speed and time.
class TestTakeAway final : public Component, public ITakeAway {
public:
    std::vector<std::pair<float, float>> carries;
    void TakeAway(float speed, float time) override { carries.push_back({speed, time}); }
};

class TestChicken final : public Component, public IChicken {
public:
    std::vector<float> times;
    void ToChicken(float time) override { times.push_back(time); }
};

// A tower point as the cloud sees it.
class TestPointLock final : public Component, public ITowerPointLock {
public:
    // Left empty, it stands for a point with nothing built on it; the cloud test sets it for the
    // built point only.
    std::optional<Vector3> top;
    std::vector<std::pair<float, std::string>> deactivations;
    std::optional<Vector3> TopTowerPosition() const override { return top; }
    void Deactivate(float time, std::string effect) override { deactivations.push_back({time, effect}); }
    // True from the first recorded call on: the time passed to Deactivate is kept for the test to
    // read but never runs out here.
    bool IsDeactivated() const override { return !deactivations.empty(); }
    void TearDown(std::string_view) override { top.reset(); }
    void Shut(bool) override {}
};

class FieldsTest : public ShippedShotTest {
protected:
    // The framework builds a new fixture for each test, so the test components are registered
    // before any body adds them.
    FieldsTest() {
        ComponentRegistry::Register<TestTakeAway>("TestTakeAway");
        ComponentRegistry::Register<TestChicken>("TestChicken");
        ComponentRegistry::Register<TestPointLock>("TestPointLock");
        ComponentRegistry::Register<TestHypnosis>("TestHypnosis");
    }
};

// The expected starts fit a point 5 units further along the road than the target, held at the
// road's end. Walked 2 is x = -6, and 7 along is x = -1. Walked 13 is x = 5, and 18 is past the 16
// of the road, so it starts at x = 8. There the expected carry speed is 0 instead of -1.
TEST_F(FieldsTest, ATornadoRollsBackAlongItsTargetsRoadCarryingWhatItMeetsWithoutHurting) {
    struct Case {
        const char* name;
        float walked;
        float startX;
        float carry;
    };
    // The road runs from (-8, 0) to (8, 0), 16 long.
    for (Case c : {Case{"mid road", 2, -1, -1}, Case{"near the end", 13, 8, 0}}) {
        SCOPED_TRACE(c.name);
        GameObject* target = CreateObject("target");
        auto* road = target->AddComponent<PathMovement>();
        road->points = {{-8, 0, 0}, {8, 0, 0}};
        road->currentDistance = c.walked;
        Tornado* tornado = Take<Tornado>("Tornado_ice", At(0, 0));
        ASSERT_NE(tornado, nullptr);
        tornado->layerTarget = kEnemyMask;
        tornado->SetTarget(target);
        EXPECT_TRUE(tornado->activate);
        EXPECT_NEAR(tornado->transform().position().x, c.startX, 1e-3);
        driver.Step(2);
        if (c.carry < 0) {
            EXPECT_LT(tornado->transform().position().x, c.startX) << "it rolls back toward the entry";
        }
        // The walker is made only now, at the place the tornado has reached, so that they meet
        // within the next two steps. One entry after both steps means one carry for an object met,
        // not one for each frame.
        GameObject* walker = Walker(tornado->transform().position());
        auto* away = walker->AddComponent<TestTakeAway>();
        driver.Step(2);
        ASSERT_EQ(away->carries.size(), 1u);
        EXPECT_FLOAT_EQ(away->carries[0].first, c.carry);
        EXPECT_FLOAT_EQ(away->carries[0].second, 1);
        EXPECT_FLOAT_EQ(Hp(walker), 100) << "a tornado does no damage";
        // The four steps already run put this just past 4 s, where the tornado stops being active
        // but is still on. The 1.1 s below then carries it past the further second, and the
        // fade-out takes its place.
        driver.AdvanceSeconds(4);
        EXPECT_FALSE(tornado->activate) << "its life is 4 s";
        EXPECT_TRUE(tornado->gameObject()->activeSelf()) << "it rolls on 1 s more";
        driver.AdvanceSeconds(1.1);
        EXPECT_FALSE(tornado->gameObject()->activeSelf());
        EXPECT_EQ(Active("TornadoFadeOut_ice"), 1u);
        // The walker must not be met by the next case's tornado, and the second that follows gives
        // this fade-out time to end, since the next case again expects exactly one active.
        walker->SetActive(false);
        driver.AdvanceSeconds(1);
    }
}

TEST_F(FieldsTest, ATornadoAtATargetWithoutARoadEndsAtOnce) {
    Tornado* tornado = Take<Tornado>("Tornado_ice", At(0, 0));
    // The bare object has no PathMovement. No step is run after this call, so SetTarget itself
    // must switch the tornado off and show the fade-out.
    tornado->SetTarget(CreateObject("no road"));
    EXPECT_FALSE(tornado->gameObject()->activeSelf());
    EXPECT_EQ(Active("TornadoFadeOut_ice"), 1u);
}

TEST_F(FieldsTest, TheBurningBallDropsItsFirstNodeAfterOneUnitAndStopsAtTheFirstObjectWithinReach) {
    GameObject* brushed = Walker(At(2, 0.45f)); // its box touches the ball's, but 0.45 away
    GameObject* hit = Walker(At(5, 0));
    BurnBall* ball = Take<BurnBall>("BurnBall_boss", At(-2, 0));
    ASSERT_NE(ball, nullptr);
    ball->layerTarget = kEnemyMask;
    ball->damager = Damager(40);
    ball->damagerBurn = Damager(0); // the nodes the ball drops under the brushed one hurt nothing here
    // Both points lie on y = 0, so the ball passes the brushed walker 0.45 away, outside its reach
    // of 0.2, and goes on to the one at x = 5.
    ball->Fire(At(1.5f, 0), At(5, 0));
    driver.Step(6); // 0.1 s at speed 5: half a unit
    EXPECT_EQ(Active("BurnNode_boss"), 0u) << "no node before the ball has moved 1 unit";
    // The way is 7 units, about 1.4 s or 84 steps at speed 5. The 240 steps only bound the wait if
    // the ball never ends.
    ASSERT_TRUE(driver.RunUntil([&] { return !ball->gameObject()->activeSelf(); }, 240));
    EXPECT_FLOAT_EQ(Hp(brushed), 100) << "only an object within 0.2 stops it";
    EXPECT_FLOAT_EQ(Hp(hit), 60);
    EXPECT_GE(Active("BurnNode_boss"), 5u) << "one node every unit of the way";
    EXPECT_EQ(Active("BurnBallBroken_boss"), 1u);
}

// The second round takes the same template with another damage, so values left from the first
// would show. The health goes 100, 95, 90 with damage 5, then 78 and 66 with damage 12.
TEST_F(FieldsTest, ABurningNodeMakesItsFirstCheckWithTheArmingItWasGiven) {
    GameObject* enemy = Walker(At(0, 0));
    for (float damage : {5.0f, 12.0f}) {
        SCOPED_TRACE(damage);
        float before = Hp(enemy);
        BurnNode* node = Take<BurnNode>("BurnNode_boss", At(0, 0));
        ASSERT_NE(node, nullptr);
        node->Arm(Damager(damage), kEnemyMask);
        EXPECT_FLOAT_EQ(Hp(enemy), before - damage) << "the first check, at once, with this arming";
        driver.AdvanceSeconds(0.5);
        EXPECT_FLOAT_EQ(Hp(enemy), before - damage);
        driver.AdvanceSeconds(0.6);
        EXPECT_FLOAT_EQ(Hp(enemy), before - 2 * damage) << "then once a second";
        // Still active, this node would go on hurting the enemy once a second and spoil the sums
        // of the next round.
        node->gameObject()->SetActive(false);
    }
}

TEST_F(FieldsTest, TheBlackCloudShutsABuiltPointDownAndOnAnEmptyPointOnlyShowsAndGoes) {
    GameObject* built = CreateObject("built");
    auto* lock = built->AddComponent<TestPointLock>();
    lock->top = Vector3{1, 2, 2};
    BlackCloud* cloud = Take<BlackCloud>("BlackCloud_enemy", At(0, 0));
    ASSERT_NE(cloud, nullptr);
    cloud->Attack(built);
    // One unit above the top tower position and 0.1 less in z, so (1, 2, 2) becomes (1, 3, 1.9).
    EXPECT_EQ(cloud->transform().position(), (Vector3{1, 3, 1.9f}));
    EXPECT_TRUE(lock->deactivations.empty()) << "at its animation's event";
    driver.AdvanceSeconds(0.8);
    ASSERT_EQ(lock->deactivations.size(), 1u);
    EXPECT_FLOAT_EQ(lock->deactivations[0].first, 5);
    EXPECT_EQ(lock->deactivations[0].second, "TowerDeactivate_Lightning");
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(cloud->gameObject()->activeSelf());

    GameObject* empty = CreateObject("empty");
    empty->transform().SetLocalPosition(At(-3, 1));
    // With no top set, the cloud takes the point's own position and is off again before Attack
    // returns. The 2 s afterwards show that no late animation event reaches the lock.
    auto* emptyLock = empty->AddComponent<TestPointLock>();
    cloud = Take<BlackCloud>("BlackCloud_enemy", At(0, 0));
    cloud->Attack(empty);
    EXPECT_EQ(cloud->transform().position(), At(-3, 1));
    EXPECT_FALSE(cloud->gameObject()->activeSelf());
    driver.AdvanceSeconds(2);
    EXPECT_TRUE(emptyLock->deactivations.empty());
}

TEST_F(FieldsTest, TheLaserStretchesToItsEndAndScrollsInGameTimeOnly) {
    GameObject* eye = CreateObject("eye");
    eye->transform().SetLocalPosition({-2, 1, 1});
    Laser* laser = Take<Laser>("Laser_boss", At(0, 0));
    ASSERT_NE(laser, nullptr);
    laser->Connect(eye, {2, 1});
    SpriteRenderer* beam = laser->laser.Get();
    ASSERT_NE(beam, nullptr);
    // The width is the distance in x from the eye at -2 to the end at 2. Moving the eye to -3
    // further down makes it 5 with no second Connect.
    EXPECT_FLOAT_EQ(beam->drawSize.x, 4);
    EXPECT_FLOAT_EQ(beam->drawSize.y, 0.3f) << "its height is kept";
    EXPECT_EQ(laser->endObj->transform().position(), (Vector3{2, 1, 0}));
    float offset = beam->textureOffset.x;
    driver.AdvanceSeconds(0.5);
    // The offset falls by one for each second of game time, so half a second takes off 0.5.
    EXPECT_NEAR(beam->textureOffset.x, offset - 0.5f, 0.05f);
    TimeGame::SetTimeScale(0);
    offset = beam->textureOffset.x;
    driver.Step(30);
    EXPECT_FLOAT_EQ(beam->textureOffset.x, offset) << "paused, it stands still";
    // The time scale is set through a static call, so it has to be put back: the following check
    // needs time running, and so do tests that come later.
    TimeGame::SetTimeScale(1);
    eye->transform().SetLocalPosition({-3, 1, 1});
    driver.Step();
    EXPECT_FLOAT_EQ(beam->drawSize.x, 5) << "it follows its start";
}

// The bolt strikes at (3, 0), with one target 0.5 away and the other 2 away, so only the near one
// drops from 100 to 70. The spike then takes it to 50.
TEST_F(FieldsTest, TheLaserBoltAndTheIceSpikeHitWhatIsInReachWhenTheyStrikeOnly) {
    GameObject* near = Spawn({.name = "near", .position = At(3, 0.5f), .maxHp = 100});
    GameObject* far = Spawn({.name = "far", .position = At(3, 2), .maxHp = 100});
    LaserShoot* bolt = Take<LaserShoot>("LaserShoot_boss", At(-2, 0));
    ASSERT_NE(bolt, nullptr);
    bolt->layerOpponent = kEnemyMask;
    bolt->damager = Damager(30);
    bolt->Fire(At(3, 0));
    ASSERT_TRUE(driver.RunUntil([&] { return !bolt->gameObject()->activeSelf(); }, 120));
    EXPECT_FLOAT_EQ(Hp(near), 70);
    EXPECT_FLOAT_EQ(Hp(far), 100);
    EXPECT_EQ(Active("LaserExplosion_boss"), 1u);

    IceDamager* spike = Take<IceDamager>("IceDamager_enemy", At(3, 0.5f));
    ASSERT_NE(spike, nullptr);
    spike->layerOpponent = kEnemyMask;
    spike->damager = Damager(20);
    // The hit is checked with no step in between, so it has to land inside Fire. That is why
    // moving the far object onto the spike afterwards must leave it at 100.
    spike->Fire();
    EXPECT_FLOAT_EQ(Hp(near), 50);
    far->transform().SetLocalPosition(At(3, 0.5f));
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Hp(far), 100) << "walking in later hurts nothing";
    EXPECT_TRUE(spike->gameObject()->activeSelf());
    driver.AdvanceSeconds(3);
    EXPECT_FALSE(spike->gameObject()->activeSelf()) << "it stands 3 s after rising, then melts";
}

// Each round hits twice, once for each entry. Health goes 100, 90, 80 with damage 10, then 80, 55,
// 30 with damage 25, which also shows that a pool taken again uses its new damage.
TEST_F(FieldsTest, TheLavaPoolHurtsEachObjectOncePerEntryWithItsUsersArming) {
    GameObject* enemy = Walker(At(0, 0));
    for (float damage : {10.0f, 25.0f}) {
        SCOPED_TRACE(damage);
        enemy->transform().SetLocalPosition(At(0, 0));
        float before = Hp(enemy);
        Lava* lava = Take<Lava>("Lava_wizard", At(0, 0));
        ASSERT_NE(lava, nullptr);
        lava->layerTarget = kEnemyMask;
        lava->damager = Damager(damage);
        lava->Action(2);
        driver.Step(3);
        EXPECT_FLOAT_EQ(Hp(enemy), before - damage);
        enemy->transform().SetLocalPosition(At(4, 0));
        // The steps are needed with the enemy outside: moved away and back between two frames, it
        // would never be seen to leave, and the return would not count as a new entry.
        driver.Step(2);
        enemy->transform().SetLocalPosition(At(0, 0));
        driver.Step(2);
        EXPECT_FLOAT_EQ(Hp(enemy), before - 2 * damage) << "a new entry, a new hit";
        driver.AdvanceSeconds(2.1);
        EXPECT_FALSE(lava->gameObject()->activeSelf());
    }
}

TEST_F(FieldsTest, TheWizardsBeamsSetTheirStatusAtOnce) {
    GameObject* root = CreateObject("wizard");
    GameObject* enemy = Spawn({.name = "enemy", .position = At(2, 0), .maxHp = 100});
    auto* chicken = enemy->AddComponent<TestChicken>();
    auto* hypnosis = enemy->AddComponent<TestHypnosis>();
    auto* chickenBeam = Take<WizardChicken>("WizardChicken_wizard", At(0, 0));
    ASSERT_NE(chickenBeam, nullptr);
    chickenBeam->timeAction = 4;
    chickenBeam->Fire(root, enemy);
    // Both statuses are checked before any step, so each must be set inside Fire. The chicken
    // receives the beam's timeAction unchanged.
    EXPECT_EQ(chicken->times, (std::vector<float>{4}));
    auto* ghostBeam = Take<WizardGhost>("WizardGhost_wizard", At(0, 0));
    ghostBeam->timeAction = 6;
    ghostBeam->Fire(root, enemy);
    EXPECT_TRUE(hypnosis->on);
    // Far shorter than either timeAction of 4 and 6, so the beams' own life does not depend on how
    // long the status lasts.
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(chickenBeam->gameObject()->activeSelf()) << "the template ends the beam";
    EXPECT_FALSE(ghostBeam->gameObject()->activeSelf());
}

} // namespace
} // namespace lw::test
