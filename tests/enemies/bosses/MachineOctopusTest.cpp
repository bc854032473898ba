// The MachineOctopus on a small boss of the test's own: a body and three
// tentacles (a bubble one with two muzzles for three events, a rocket one
// with four rockets, and a smash one that waits on the bubble tentacle).
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "battle/core/Base_Affect.h"
#include "battle/state/GamePlay_Data.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/MachineOctopus.h"
#include "enemies/bosses/MachineOctopusElement_Bubble.h"
#include "enemies/bosses/MachineOctopusElement_Rocket.h"
#include "enemies/bosses/MachineOctopusElement_Smash.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>
#include <numbers>

namespace lw::test {
namespace {

// The skeleton of a body or tentacle: hidden, rising, idle and dying clips
// (the death `die` s long) and the given others.
nlohmann::json Clips(float die, std::vector<nlohmann::json> others = {}) {
    std::vector<nlohmann::json> clips = {{{"name", "hide"}, {"duration", 1}, {"loop", true}},
                                         {{"name", "rise"}, {"duration", 0.5}},
                                         {{"name", "idle"}, {"duration", 1}, {"loop", true}},
                                         {{"name", "die"}, {"duration", die}}};
    clips.insert(clips.end(), others.begin(), others.end());
    return {{"type", "SkeletonAnimation"}, {"skeleton", {{"clips", clips}}}};
}

// A tentacle of the kind's component at `at`, with the finder of that
// type (hunting the player's units) when one is named.
nlohmann::json Tentacle(const char* name, nlohmann::json kind, Vector3 at, const char* finder = nullptr) {
    kind["stateHideIdle"] = "hide";
    kind["stateAppear"] = "rise";
    kind["stateIdle"] = "idle";
    kind["stateDie"] = "die";
    nlohmann::json tentacle = {
        {"name", name},
        {"layer", EnemyLayers::kEnemy},
        {"position", {at.x, at.y, at.y}},
        {"components",
         {{{"type", "Base_Data"}, {"data", {{"kind", "EnemyData"}, {"maxHp", 1000}, {"timeAttack", 1}}}},
          {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
          {{"type", "Base_Healthy"}},
          kind}},
        {"children",
         {{{"name", "Look"},
           {"components",
            {Clips(0.5, {{{"name", "attack"},
                          {"duration", 1},
                          {"events",
                           {{{"name", "a0"}, {"time", 0.2}},
                            {{"name", "a1"}, {"time", 0.4}},
                            {{"name", "a2"}, {"time", 0.6}},
                            {{"name", "a3"}, {"time", 0.7}}}}}}),
             {{"type", "BaseAnimate"}}}}},
          {{"name", "M0"}, {"position", {0, 0.5, 0}}},
          {{"name", "M1"}, {"position", {0, 1, 0}}}}}};
    if (finder)
        tentacle["components"].push_back({{"type", finder}, {"layerOpponent", EnemyLayers::Mask(EnemyLayers::kAlly)}});
    return tentacle;
}

class MachineOctopusTest : public BossBattleTest {
protected:
    MachineOctopusTest() {
        Install({{{kPopper, 1}}, {{kSitter, 1}}});
        StartBattle();
        Build(1);
    }
    // The boss on the map, surfacing at `waveAction`.
    void Build(int waveAction) {
        nlohmann::json bubble = Tentacle("Bubble",
                                         {{"type", "MachineOctopusElement_Bubble"},
                                          {"stateAttack", "attack"},
                                          {"eventAttacks", {"a0", "a1", "a2"}},
                                          {"posAttacks", {"Bubble/M0", "Bubble/M1"}},
                                          {"bubbleSource", "Bubble_eyestone"},
                                          {"layerTarget", EnemyLayers::Mask(EnemyLayers::kAlly)}},
                                         {5, 2, 0});
        nlohmann::json rocket = Tentacle("Rocket",
                                         {{"type", "MachineOctopusElement_Rocket"},
                                          {"stateAttack", "attack"},
                                          {"eventNames", {"a0", "a1", "a2", "a3"}},
                                          {"posAttacks", {"Rocket/M0", "Rocket/M1", "Rocket/M0", "Rocket/M1"}},
                                          {"rocketSource", "RocketPointer_boss"},
                                          {"damage", 10}},
                                         {6, -1, 0}, "MachineOctopusElement_Rocket_FindTarget");
        nlohmann::json smash = Tentacle("Smash",
                                        {{"type", "MachineOctopusElement_Smash"},
                                         {"stateAttack", "attack"},
                                         {"dependency", "Bubble"},
                                         {"damage", 10}},
                                        {4, -2, 0}, "MachineOctopusElement_Smash_FindTarget");
        nlohmann::json blow = Tentacle("Blow",
                                       {{"type", "MachineOctopusElement_Blow"},
                                        {"stateAttack", "attack"},
                                        {"layerTarget", EnemyLayers::Mask(EnemyLayers::kAlly)}},
                                       {7, 1, 0});
        nlohmann::json spawn = Tentacle(
            "Spawn",
            {{"type", "MachineOctopusElement_Spawn"}, {"stateAttack", "attack"}, {"boxSource", "SecretBox_boss"}},
            {7, -3, 0});
        nlohmann::json tree = {
            {"name", "Octopus"},
            {"components",
             {{{"type", "ObjectInit"}},
              {{"type", "Base_Data"}, {"data", {{"kind", "EnemyData"}, {"maxHp", 5000}, {"timeAttack", 1}}}},
              {{"type", "Base_Healthy"}},
              {{"type", "MachineOctopus"},
               {"stateIdleHide", "hide"},
               {"stateAppear", "rise"},
               {"stateDown", "rise"},
               {"stateIdle", "idle"},
               {"stateDie", "die"},
               {"waveAction", waveAction},
               {"tentacles", {"Bubble", "Rocket", "Smash", "Blow", "Spawn"}},
               {"animate", "Look"}}}},
            {"children",
             {{{"name", "Look"}, {"components", {Clips(1), {{"type", "BaseAnimate"}}}}},
              bubble,
              rocket,
              smash,
              blow,
              spawn}}};
        m_boss = Templates::FromJson(tree, "octopus");
        EXPECT_NE(m_boss, nullptr) << (errors.empty() ? "" : errors.back());
        driver.Step(2);
    }
    GameObject* boss() const { return m_boss; }
    GameObject* Part(const char* name) const { return m_boss->Find(name); }
    void Wake() {
        spawner()->CallNextWave();
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
        boss()->GetComponent<MachineOctopus>()->StopAllCoroutines(); // only the test's attacks
        driver.Step(2);
    }
    GameObject* Unit(Vector3 at) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(1e9f), {0.4f, 0.4f}));
    }

private:
    GameObject* m_boss = nullptr;
};

// At the last wave the octopus alone gets the notice; its knock-down leaves
// the count at once, so a kill at 122 s still wins, and none loses at 123 s.
TEST_F(MachineOctopusTest, AKillJustBeforeTheDeadlineWins) {
    for (float killAt : {-1.f, 122.f}) {
        SCOPED_TRACE(killAt);
        EventLog::ClearCaptured();
        Install({{{kPopper, 1}}, {{kSitter, 2}}});
        StartBattle();
        Build(2);
        CallWaves(60 * 3);
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
        KnockDownEnemies();
        ASSERT_TRUE(driver.RunUntil([this] { return Phases().size() == 2; }, 10));
        ASSERT_EQ(Phases().back(), "deadline");
        const double notice = Time::time();
        if (killAt >= 0) {
            driver.AdvanceSeconds(killAt);
            Health(boss())->KnockedDown();
        }
        ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Controller::Instance()->callEndGame; }, 60 * 200));
        const double called = Time::time();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(Events("battle_end")[0]["victory"], killAt >= 0);
        if (killAt < 0) {
            EXPECT_NEAR(called - notice, 123, 0.05);
        }
    }
}

// The blow speeds up every unit of its layer on the map for 5 s (each of
// the clip's four events adds one of overlapping 5 s spells); the box finds
// no sea road on this map and nothing is thrown.
TEST_F(MachineOctopusTest, TheBlowSpeedsUnitsUpAndABoxNeedsASeaRoad) {
    Wake();
    GameObject* unit = IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, {-8, -3, -3}, HpStats(1e9f), {0.4f, 0.4f}));
    auto* affect = unit->GetComponent<Base_Affect>();
    Part("Blow")->GetComponent<MachineOctopusElement>()->Attack();
    driver.AdvanceSeconds(1);
    EXPECT_EQ(affect->countSpeedUp, 4);
    driver.AdvanceSeconds(4.5);
    EXPECT_TRUE(affect->IsSpeedUp()) << "the last spell began at 0.7 s";
    driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(affect->IsSpeedUp());

    Part("Spawn")->GetComponent<MachineOctopusElement>()->Attack();
    driver.AdvanceSeconds(1);
    GameObject* box = ProjectileSources::Get("SecretBox_boss");
    EXPECT_TRUE(!box || PoolingManager::Instance()->CountMade(box) == 0);
}

// Two minutes of the octopus's fight warm every pool its tentacles draw
// from; a minute after that allocates nothing.
TEST_F(MachineOctopusTest, AWarmOctopusFightAllocatesNothing) {
    for (float x : {-6.f, -2.f, 2.f})
        Unit({x, -2, -2});
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    Health(Part("Bubble"))->KnockedDown(); // the smash tentacle rises too
    driver.AdvanceSeconds(240);
    EXPECT_GE(Events("boss_action").size(), 8u);
    ExpectNoAllocationOver(3600);
}

TEST(MachineOctopusBubbleTest, ThreeMuzzlesFanTheBubblesTowardTheLeft) {
    const double degrees[] = {200, 160, 120};
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        const Vector3 d = MachineOctopusElement_Bubble::Direction(a, 3);
        EXPECT_NEAR(d.x, std::cos(degrees[a] * std::numbers::pi / 180), 1e-5);
        EXPECT_NEAR(d.y, std::sin(degrees[a] * std::numbers::pi / 180), 1e-5);
    }
}

TEST(MachineOctopusSmashTest, TheSmashStandsBesideItsTargetNeverLeftOfTwo) {
    struct Case {
        float x, stand;
    };
    for (Case c : {Case{-5, 2}, Case{0, 4.3f}, Case{-2.3f, 2}, Case{3, 7.3f}}) {
        SCOPED_TRACE(c.x);
        const Vector3 at = MachineOctopusElement_Smash::StandFor({c.x, 1.5f, 1.5f}, 0.25f);
        EXPECT_FLOAT_EQ(at.x, c.stand);
        EXPECT_FLOAT_EQ(at.y, 1.5f);
        EXPECT_FLOAT_EQ(at.z, 0.25f) << "the tentacle keeps its own depth";
    }
}

// The body surfaces at its wave, dives, and counts once its tentacles are
// out; its knock-down lowers the count at once, and after its death clip the
// whole boss, tentacles included, is gone.
TEST_F(MachineOctopusTest, TheBodyCountsFromItsDiveToItsKnockDownAndTakesItsTentaclesAlong) {
    EXPECT_FALSE(Part("Bubble")->activeSelf()) << "the tentacles wait off";
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    Wake();
    EXPECT_TRUE(Part("Bubble")->activeSelf());
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    Health(boss())->KnockedDown();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0) << "at once";
    EXPECT_EQ(Phases().back(), "dead");
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(boss()->activeSelf()) << "its death clip plays";
    driver.AdvanceSeconds(0.7);
    EXPECT_FALSE(boss()->activeSelf());
    EXPECT_FALSE(Part("Rocket")->activeInHierarchy());
}

// A tentacle waiting on another is neither found nor hurt while that one
// lives, and rises 2 s after its death.
TEST_F(MachineOctopusTest, ATentacleRisesTwoSecondsAfterItsDependencyDies) {
    Wake();
    auto* smash = Part("Smash")->GetComponent<MachineOctopusElement_Smash>();
    EXPECT_FALSE(smash->IsVisible());
    Health(Part("Smash"))->TakeDamage(nullptr, Damager(100));
    EXPECT_FLOAT_EQ(Health(Part("Smash"))->currentHp(), 1000) << "hidden behind the bubble tentacle";
    EXPECT_FALSE(smash->risen());
    Health(Part("Bubble"))->KnockedDown();
    driver.AdvanceSeconds(1.9);
    EXPECT_FALSE(smash->risen());
    driver.AdvanceSeconds(0.2);
    EXPECT_TRUE(smash->risen());
    Health(Part("Smash"))->TakeDamage(nullptr, Damager(100));
    EXPECT_FLOAT_EQ(Health(Part("Smash"))->currentHp(), 900);
}

// With 4 rockets: 2 targets take the first two in some order and the rest
// fly at random points on the left; 6 targets give every rocket its own.
TEST_F(MachineOctopusTest, RocketsTakeOneTargetEachAndTheRestRandomPointsOnTheLeft) {
    Wake();
    auto* rocket = Part("Rocket")->GetComponent<MachineOctopusElement_Rocket>();
    ASSERT_EQ(rocket->datas.size(), 4u);
    std::vector<GameObject*> units;
    for (int count : {2, 6}) {
        SCOPED_TRACE(count);
        while (int(units.size()) < count)
            units.push_back(Unit({-9 + 3.f * float(units.size()), -4, -4}));
        rocket->Attack();
        ASSERT_EQ(rocket->posFires.size(), 4u);
        std::vector<Vector3> aimed;
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 p = rocket->posFires[i];
            const bool atUnit = std::any_of(units.begin(), units.end(), [&](GameObject* u) {
                return Vector3::Distance(u->transform().position(), p) < 1e-4f;
            });
            if (int(i) < count) {
                EXPECT_TRUE(atUnit) << i;
                EXPECT_TRUE(std::none_of(aimed.begin(), aimed.end(), [&](Vector3 q) {
                    return Vector3::Distance(p, q) < 1e-4f;
                })) << "a different target each";
                aimed.push_back(p);
            } else {
                EXPECT_GE(p.x, -8);
                EXPECT_LE(p.x, 0);
                EXPECT_GE(p.y, -5);
                EXPECT_LE(p.y, 4);
                EXPECT_EQ(p.z, 0);
            }
        }
        driver.AdvanceSeconds(3);
    }
}

// Three bubble events on two muzzles: the third event finds no muzzle and
// launches nothing.
TEST_F(MachineOctopusTest, BubbleEventsPastTheMuzzlesLaunchNothing) {
    Unit({-9, 6, 6}); // far from every bubble
    Wake();
    auto* bubble = Part("Bubble")->GetComponent<MachineOctopusElement_Bubble>();
    bubble->Attack();
    driver.AdvanceSeconds(0.9);
    GameObject* source = ProjectileSources::Get("Bubble_eyestone");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(PoolingManager::Instance()->CountActive(source), 2u);
}

} // namespace
} // namespace lw::test
