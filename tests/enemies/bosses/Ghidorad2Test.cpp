// Ghidorad2 on a small dragon of the test's own: every clip 1 s long with
// one event at 0.5 s (the flights 0.5 s), two action positions outside the
// dragon, and the four skills with their finders hunting the player's units.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "battle/core/IBurn.h"
#include "battle/core/IStun.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/Timer.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Ghidorad2.h"
#include "enemies/bosses/Ghidorad2_Destroy.h"
#include "enemies/bosses/Ghidorad2_Motor.h"
#include "enemies/bosses/Ghidorad2_Skills.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

nlohmann::json DragonClip(const char* name, float duration = 1, const char* event = "hit") {
    return {{"name", name}, {"duration", duration}, {"events", {{{"name", event}, {"time", duration / 2}}}}};
}

class Ghidorad2Test : public BossBattleTest {
protected:
    static constexpr Vector3 kP0{-4, 2, 2};
    static constexpr Vector3 kP1{3, -1, -1};

    Ghidorad2Test() {
        ComponentRegistry::Register<FakeBossPoint>("FakeBossPoint");
        // The first wave's enemy dies at once; the second (the last) stands
        // until a test knocks it down.
        Install({{{kPopper, 1}}, {{kSitter, 1}}});
        StartBattle();
        Build();
    }

    // The dragon on the map, not yet spawned.
    void Build() {
        const uint32_t allies = EnemyLayers::Mask(EnemyLayers::kAlly);
        nlohmann::json clips = {
            DragonClip("up", 0.5f), DragonClip("down", 0.5f), DragonClip("recover"), DragonClip("hit"),
            DragonClip("die"),      DragonClip("smash"),      DragonClip("tail"),    DragonClip("blow", 1, "fire"),
            DragonClip("ghost")};
        nlohmann::json tree = {
            {"name", "Dragon"},
            {"layer", EnemyLayers::kEnemy},
            {"position", {kP1.x, kP1.y, kP1.z}},
            {"components",
             {{{"type", "ObjectInit"}},
              {{"type", "Base_Data"}, {"data", {{"kind", "EnemyData"}, {"maxHp", 1000}, {"timeAttack", 1}}}},
              {{"type", "BoxCollider2D"}, {"size", {1, 1}}},
              {{"type", "Base_Healthy"}},
              {{"type", "Ghidorad2"}},
              {{"type", "Ghidorad2_Motor"}, {"stateFlyUp", "up"}, {"stateFlyDown", "down"}},
              {{"type", "Ghidorad2_Recovery"}, {"stateRecovery", "recover"}},
              {{"type", "Ghidorad2_Skin"}},
              {{"type", "Ghidorad2_Destroy"}, {"sound", "ghidorad_die"}, {"stateHit", "hit"}, {"stateDie", "die"}},
              {{"type", "Ghidorad2_BlowFireAction"},
               {"stateBlowFire", "blow"},
               {"eventAttack", "fire"},
               {"burnBallSource", "BurnBall_boss"}},
              {{"type", "Ghidorad2_BlowFireAction_FindTarget"}, {"layerOpponent", allies}},
              {{"type", "Ghidorad2_FireGhostAction"},
               {"stateFireGhost", "ghost"},
               {"ballSource", "BallGhidorad_ghidorad"}},
              {{"type", "Ghidorad2_FireGhostAction_FindTarget"}, {"layerOpponent", allies}},
              {{"type", "Ghidorad2_SmashAction"}, {"stateSmashs", {"smash"}}},
              {{"type", "Ghidorad2_SmashAction_FindTarget"}, {"layerOpponent", allies}},
              {{"type", "Ghidorad2_TailAction"}, {"stateTailSmash", "tail"}},
              {{"type", "Ghidorad2_TailAction_FindTarget"}, {"layerOpponent", allies}}}},
            {"children",
             {{{"name", "Look"},
               {"components",
                {{{"type", "SkeletonAnimation"}, {"skeleton", {{"clips", clips}}}}, {{"type", "BaseAnimate"}}}}}}}};
        m_boss = Templates::FromJson(tree, "dragon");
        EXPECT_NE(m_boss, nullptr) << (errors.empty() ? "" : errors.back());
        GameObject* p0 = CreateObject("P0");
        p0->transform().SetPosition(kP0);
        GameObject* p1 = CreateObject("P1");
        p1->transform().SetPosition(kP1);
        dragon()->posActions = {ObjectHandle(p0), ObjectHandle(p1)};
        driver.Step(2);
    }

    GameObject* boss() const { return m_boss; }
    Ghidorad2* dragon() const { return boss()->GetComponent<Ghidorad2>(); }
    Ghidorad2_Motor* motor() const { return boss()->GetComponent<Ghidorad2_Motor>(); }
    Ghidorad2_Destroy* lives() const { return boss()->GetComponent<Ghidorad2_Destroy>(); }
    BaseAnimate* Look() const { return m_boss->Find("Look")->GetComponent<BaseAnimate>(); }
    // What the stage does when the dragon enters the fight.
    void Spawn() { boss()->GetComponent<ObjectInit>()->Init(); }
    bool Landed() {
        return driver.RunUntil([this] { return !motor()->moving(); }, 60 * 10);
    }
    GameObject* Unit(Vector3 at) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(1e9f), {0.4f, 0.4f}));
    }
    GameObject* Point(Vector3 at, bool towers) {
        GameObject* o = CreateObject("Point");
        o->transform().SetPosition(at);
        o->AddComponent<FakeBossPoint>()->towers = towers;
        return o;
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const nlohmann::json& e : Events("boss_action"))
            out.push_back(e["part"].get<std::string>());
        return out;
    }
    // Calls the waves until the last one is out.
    void CallLastWave() {
        ASSERT_TRUE(driver.RunUntil(
            [this] {
                if (spawner() && !spawner()->canCallEnemies())
                    spawner()->CallNextWave();
                return GamePlay_Data::WaveCurrent() == GamePlay_Data::MaxWave();
            },
            60 * 10));
    }

private:
    GameObject* m_boss = nullptr;
};

// Before the last wave the dragon lands at 1, 0, 1, smashes at each landing,
// and never takes off while a skill of its stay still plays.
TEST_F(Ghidorad2Test, ShuttlesBetweenItsPositionsAndFinishesASkillBeforeLeaving) {
    Unit(kP0 + Vector3{1, 0, 0});
    Unit(kP1 + Vector3{1, 0, 0});
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0) << "not counted before its spawn";
    Spawn();
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    std::vector<std::string> landings;
    size_t actionsAtLanding = 0;
    bool wasMoving = false;
    for (int frame = 0; frame < 60 * 400 && landings.size() < 3; ++frame) {
        driver.Step();
        const bool moving = motor()->moving();
        if (!wasMoving && moving) {
            EXPECT_FALSE(Look()->IsAnimation(2)) << "took off during a skill at " << Time::time();
        }
        if (wasMoving && !moving) {
            const Vector3 at = boss()->transform().position();
            landings.push_back(Vector3::Distance(at, kP0) < 1e-3f   ? "P0"
                               : Vector3::Distance(at, kP1) < 1e-3f ? "P1"
                                                                    : "elsewhere");
            actionsAtLanding = Actions().size();
        }
        if (!landings.empty() && Actions().size() == actionsAtLanding + 1) {
            EXPECT_EQ(Actions().back(), "Smash") << "the first action after a landing";
            actionsAtLanding = 1u << 30;
        }
        wasMoving = moving;
    }
    EXPECT_EQ(landings, (std::vector<std::string>{"P1", "P0", "P1"}));
    for (const std::string& a : Actions())
        EXPECT_NE(a, "FireGhost") << "the fire ghost waits for the second life";
}

// At the last wave the dragon flies to position 1, heals and tears down the
// towers closer than 4 (3.99 is, 4.0 is not; a point without towers is left
// alone), then acts every 3 s plus the length of its skill.
TEST_F(Ghidorad2Test, TheLastWaveRecoveryClearsPointsCloserThanFourAndSpeedsUpTheSkills) {
    Unit(kP1 + Vector3{1, 0, 0});
    struct Case {
        Vector3 offset;
        bool towers;
        int tornDown;
    };
    const Case cases[] = {{{3.99f, 0, 0}, true, 1}, {{4.0f, 0, 0}, true, 0}, {{0, 2, 0}, false, 0}};
    std::vector<FakeBossPoint*> points;
    for (const Case& c : cases)
        points.push_back(Point(kP1 + c.offset, c.towers)->GetComponent<FakeBossPoint>());
    Spawn();
    ASSERT_TRUE(Landed());
    boss()->GetComponent<Base_Healthy>()->currentHp(500);
    CallLastWave();
    ASSERT_TRUE(driver.RunUntil([&] { return points[0]->tornDown > 0; }, 60 * 20));
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i]->tornDown, cases[i].tornDown);
    }
    EXPECT_FLOAT_EQ(boss()->GetComponent<Base_Healthy>()->currentHp(), 1000) << "healed up to its maximum";

    std::vector<double> times;
    size_t seen = Actions().size();
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            if (Actions().size() > seen) {
                seen = Actions().size();
                times.push_back(Time::time());
            }
            return times.size() == 3;
        },
        60 * 60));
    EXPECT_NEAR(times[2] - times[1], 4, 0.05) << "3 s after a 1 s skill";
    EXPECT_NEAR(times[1] - times[0], 4, 0.05);
}

// The first knock-down costs a life (not alive during the hit clip, then
// full health, skin 1) and swaps the fire blow for the fire ghost; the
// second hides the countdown at once and the count drops when the fade ends.
TEST_F(Ghidorad2Test, TwoLivesSwapTheFireSkillsAndTheSecondDeathEndsIt) {
    Unit(kP1 + Vector3{1, 0, 0});
    Spawn();
    ASSERT_TRUE(Landed());
    Base_Healthy* health = boss()->GetComponent<Base_Healthy>();
    auto* blow = boss()->GetComponent<Ghidorad2_BlowFireAction>();
    auto* ghost = boss()->GetComponent<Ghidorad2_FireGhostAction>();
    struct Life {
        int lives;
        bool blow;
        bool ghost;
    };
    for (const Life& life : {Life{2, true, false}, Life{1, false, true}}) {
        SCOPED_TRACE(life.lives);
        EXPECT_EQ(lives()->Healthy(), life.lives);
        EXPECT_EQ(blow->CanAttack(), life.blow);
        EXPECT_EQ(ghost->CanAttack(), life.ghost);
        if (life.lives == 2) {
            health->KnockedDown();
            EXPECT_FALSE(health->IsLife());
            EXPECT_EQ(Phases().back(), "lifeLost");
            driver.AdvanceSeconds(1.1f);
            EXPECT_EQ(Phases().back(), "recovered");
            EXPECT_FLOAT_EQ(health->currentHp(), 1000);
            EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
        }
    }

    Timer::CountDown(120, nullptr);
    ASSERT_TRUE(Timer::Instance()->gameObject()->activeSelf());
    health->KnockedDown();
    EXPECT_FALSE(Timer::Instance()->gameObject()->activeSelf()) << "the countdown hides at once";
    driver.AdvanceSeconds(6.5f); // the death clip and 5 s
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1) << "still fading";
    EXPECT_TRUE(boss()->activeSelf());
    driver.AdvanceSeconds(1);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    EXPECT_EQ(Phases().back(), "dead");
    EXPECT_FALSE(boss()->activeSelf());
}

// The fire blow throws one burning ball at its event; the fire ghost throws
// a ball at one of its targets at each of its events.
TEST_F(Ghidorad2Test, TheFireSkillsThrowTheirBalls) {
    Unit(kP1 + Vector3{-6, 0, 0});
    Spawn();
    ASSERT_TRUE(Landed());
    dragon()->StopAllCoroutines(); // only the test's skills
    struct Case {
        const char* source;
        bool secondLife;
    };
    for (const Case& c : {Case{"BurnBall_boss", false}, Case{"BallGhidorad_ghidorad", true}}) {
        SCOPED_TRACE(c.source);
        if (c.secondLife) {
            boss()->GetComponent<Base_Healthy>()->KnockedDown();
            driver.AdvanceSeconds(1.1f);
        }
        Ghidorad2_SkillAction* skill =
            c.secondLife ? static_cast<Ghidorad2_SkillAction*>(boss()->GetComponent<Ghidorad2_FireGhostAction>())
                         : boss()->GetComponent<Ghidorad2_BlowFireAction>();
        ASSERT_TRUE(skill->CanAttack());
        skill->Action();
        driver.AdvanceSeconds(0.6f);
        GameObject* source = ProjectileSources::Get(c.source);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(PoolingManager::Instance()->CountMade(source), 1);
        driver.AdvanceSeconds(1);
    }
}

// The deadline of the last wave: no kill loses 123 s after the notice; a
// deadline ending while the dragon is between lives brings no defeat; a
// second death before it wins.
TEST_F(Ghidorad2Test, TheDeadlineLosesOnlyWhileTheDragonLives) {
    struct Case {
        const char* name;
        std::vector<float> knockDownsAt; // seconds after the notice
        bool endCalled;
        bool victory;
    };
    const Case cases[] = {{"no kill", {}, true, false},
                          {"between lives", {122.5f}, false, false},
                          {"second death before", {100, 110}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        Install({{{kPopper, 1}}, {{kSitter, 1}}});
        StartBattle();
        Build();
        Spawn();
        CallLastWave();
        KnockDownEnemies();
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty() && Phases().back() == "deadline"; }, 60 * 10));
        const double notice = Time::time();
        for (float at : c.knockDownsAt) {
            ASSERT_TRUE(driver.RunUntil([&] { return Time::time() - notice >= at; }, 60 * 200));
            boss()->GetComponent<Base_Healthy>()->KnockedDown();
        }
        const bool ended = driver.RunUntil([] { return GamePlay_Controller::Instance()->callEndGame; }, 60 * 125);
        EXPECT_EQ(ended, c.endCalled);
        if (!ended)
            continue;
        const double called = Time::time();
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(Events("battle_end")[0]["victory"], c.victory);
        if (!c.victory) {
            EXPECT_NEAR(called - notice, 123, 0.05);
        }
    }
}

// The smash hits and burns every unit within 3 and shuts tower points
// 5 s with the burn effect; the tail only hits (and stuns) what lies
// within 2 of its point.
TEST_F(Ghidorad2Test, TheSmashShutsTowerPointsAndTheTailOnlyHits) {
    Spawn();
    ASSERT_TRUE(Landed());
    dragon()->StopAllCoroutines(); // only the test's skills
    GameObject* unit = Unit(kP1 + Vector3{1, 0, 0});
    GameObject* pointObject = Unit(kP1 + Vector3{0, 1, 1});
    FakeBossPoint* point = pointObject->AddComponent<FakeBossPoint>();
    auto* smash = boss()->GetComponent<Ghidorad2_SmashAction>();
    auto* tail = boss()->GetComponent<Ghidorad2_TailAction>();

    ASSERT_TRUE(smash->CanAttack());
    float hp = Health(unit)->currentHp();
    smash->Action();
    driver.AdvanceSeconds(0.6f);
    EXPECT_GE(hp - Health(unit)->currentHp(), Ghidorad2_SmashAction::kDamage);
    EXPECT_TRUE(unit->GetComponent<IBurn>()->IsBurn());
    ASSERT_EQ(point->deactivations.size(), 1u);
    EXPECT_EQ(point->deactivations[0], (std::pair<float, std::string>{5, "TowerDeactivate_Burn"}));

    driver.AdvanceSeconds(6); // the burn is over
    ASSERT_TRUE(tail->CanAttack());
    hp = Health(unit)->currentHp();
    tail->Action();
    driver.AdvanceSeconds(0.6f);
    EXPECT_NEAR(hp - Health(unit)->currentHp(), Ghidorad2_TailAction::kDamage, 64) << "float steps at 1e9 hp";
    EXPECT_TRUE(unit->GetComponent<IStun>()->IsStun());
    EXPECT_EQ(point->deactivations.size(), 1u) << "the tail shuts no point";
}

// Four minutes of the dragon's last-wave fight in each life warm every pool
// its skills draw from; a minute after that allocates nothing.
TEST_F(Ghidorad2Test, AWarmDragonFightAllocatesNothing) {
    for (float x : {-6.f, 1.f, 4.f})
        Unit({x, -1, -1});
    Spawn();
    CallLastWave();
    driver.AdvanceSeconds(240);
    boss()->GetComponent<Base_Healthy>()->KnockedDown();
    driver.AdvanceSeconds(240);
    EXPECT_GE(Events("boss_action").size(), 60u);
    ExpectNoAllocationOver(3600);
}

} // namespace
} // namespace lw::test
