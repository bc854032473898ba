// Pinett on the fighter base, on a boss of the test's own: a motor that
// walks at 2 per second, the attack chooser with the three attacks (1 s
// clips, their event at 0.5 s, a reload of 1 s, reach over the whole field)
// and its base loop, roaming between two flags off its body.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "battle/core/Body.h"
#include "battle/fighters/Ally_AutoHeal.h"
#include "battle/fighters/Ally_Motor.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Pinett.h"
#include "enemies/bosses/PinettAnimate.h"
#include "enemies/bosses/Pinett_Attack.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "shell/BaseAnimate.h"
#include "shell/IMotorSpeed.h"
#include "shell/camera/Camera_Movement.h"

#include <set>
#include <string>

namespace lw::test {
namespace {

nlohmann::json PinettClip(const char* name, bool loop = false) {
    nlohmann::json clip = {{"name", name}, {"duration", 1}, {"loop", loop}};
    if (!loop)
        clip["events"] = {{{"name", "hit"}, {"time", 0.5}}};
    return clip;
}

nlohmann::json PinettLook() {
    nlohmann::json clips = nlohmann::json::array();
    for (const char* loop : {"sleep", "idle", "run", "run_back"})
        clips.push_back(PinettClip(loop, true));
    for (const char* once : {"alert", "wake", "ghost", "roots", "skull"})
        clips.push_back(PinettClip(once));
    return {{"name", "Look"},
            {"components",
             {{{"type", "SkeletonAnimation"}, {"skeleton", {{"clips", clips}}}},
              {{"type", "PinettAnimate"},
               {"stateSleep", "sleep"},
               {"stateIdle", "idle"},
               {"stateRun", "run"},
               {"stateRunBack", "run_back"}}}}};
}

class PinettFightTest : public BossBattleTest {
protected:
    PinettFightTest() {
        ComponentRegistry::Register<Ally_Motor>("Ally_Motor");
        ComponentRegistry::Register<Ally_AutoHeal>("Ally_AutoHeal");
        LinkPinettShots();
        Install({{{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}, {{kSitter, 2}}});
        StartBattle();
        const uint32_t allies = EnemyLayers::Mask(EnemyLayers::kAlly);
        nlohmann::json tree = {
            {"name", "Pinett"},
            {"layer", EnemyLayers::kEnemy},
            {"position", {6, 3, 3}},
            {"components",
             {{{"type", "ObjectInit"}},
              {{"type", "Base_Data"},
               {"data",
                {{"kind", "EnemyData"}, {"maxHp", 1e6}, {"timeAttack", 1}, {"range", 15}, {"speedMovement", 1}}}},
              {{"type", "Base_Healthy"}},
              {{"type", "BoxCollider2D"}, {"size", {1.6, 2.0}}},
              {{"type", "BossPart_Infomation"}, {"partName", "boss_part_pinett"}},
              {{"type", "Body"}, {"body", "Body"}},
              {{"type", "PointerMove"}, {"speed", 2}},
              {{"type", "Ally_Motor"}},
              {{"type", "Ally_AutoHeal"}},
              {{"type", "Pinett_Attack"}, {"meleeAttack", false}, {"layerOpponent", allies}},
              {{"type", "Pinett"}, {"stateAlert", "alert"}, {"stateWakeup", "wake"}}}},
            {"children", {{{"name", "Body"}, {"children", {PinettLook()}}}}}};
        for (nlohmann::json& attack : PinettAttackComponents(allies))
            tree["components"].push_back(std::move(attack));
        m_boss = Templates::FromJson(tree, "pinett");
        EXPECT_NE(m_boss, nullptr) << (errors.empty() ? "" : errors.back());
        for (Vector3 at : {Vector3{-2, 2, 2}, Vector3{3, -3, -3}})
            pinett()->flags.push_back(
                ObjectHandle(Templates::FromJson({{"name", "Flag"}, {"position", {at.x, at.y, at.z}}}, "flag")));
        driver.Step(2);
    }

    GameObject* boss() const { return m_boss; }
    Pinett* pinett() const { return m_boss->GetComponent<Pinett>(); }
    Ally_Motor* motor() const { return m_boss->GetComponent<Ally_Motor>(); }
    BaseAnimate* Look() const { return m_boss->Find("Body/Look")->GetComponent<BaseAnimate>(); }
    GameObject* Unit(Vector3 at) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(1e6f), {0.4f, 0.4f}));
    }
    void Wake() {
        CallWave(4);
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    }

private:
    GameObject* m_boss = nullptr;
};

// Woken, it roams from flag to flag (each order replacing the last) and
// attacks only while it stands: each chosen attack is logged, is one of the
// three, and the next one comes only after the chosen one's clip (1 s) and
// the reload (1 s).
TEST_F(PinettFightTest, WokenItRoamsBetweenItsFlagsAndAttacksWhileItStands) {
    for (float x : {-6.f, 0.f, 4.f})
        Unit({x, -2, -2});
    Wake();
    std::set<int> flagsReached;
    std::vector<double> actionTimes;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        const size_t before = Events("boss_action").size();
        driver.Step();
        if (Events("boss_action").size() > before) {
            EXPECT_FALSE(motor()->isMoving()) << "an attack while walking, at " << Time::time();
            actionTimes.push_back(Time::time());
        }
        if (!motor()->isMoving())
            for (int i = 0; i < int(pinett()->flags.size()); ++i)
                if (Vector3::Distance(boss()->transform().position(),
                                      pinett()->flags[size_t(i)]->transform().position()) < 0.15f)
                    flagsReached.insert(i);
    }
    EXPECT_EQ(flagsReached.size(), 2u) << "both flags reached in two minutes";
    ASSERT_GE(actionTimes.size(), 3u);
    for (size_t i = 1; i < actionTimes.size(); ++i)
        EXPECT_GE(actionTimes[i] - actionTimes[i - 1], 2 - 0.05) << "attack " << i << " overlapped the one before";
    for (const nlohmann::json& e : Events("boss_action")) {
        EXPECT_EQ(e["boss"], Pinett::kBossName);
        EXPECT_TRUE(e["part"] == "ghost" || e["part"] == "roots" || e["part"] == "skull") << e.dump();
    }
}

// At its break-out the camera flies to it and closes in before the boss
// wakes; 3 s after the waking it flies back out to the map's centre.
TEST_F(PinettFightTest, TheCameraFliesToItAtItsBreakOut) {
    Camera* camera = Camera_Movement::Instance()->cameraView();
    const float size = camera->orthographicSize;
    const Vector3 before = camera->transform().position();
    CallWave(4);
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    const Vector3 at = camera->transform().position();
    const Vector3 boss = this->boss()->transform().position();
    EXPECT_LT(Vector2::Distance(at.XY(), boss.XY()), Vector2::Distance(before.XY(), boss.XY()) - 2)
        << "towards the boss, as far as the map's bounds let it";
    EXPECT_NEAR(camera->orthographicSize, size * Pinett::kZoom, 0.05f * size);
    driver.AdvanceSeconds(Pinett::kAfterWake + 6);
    EXPECT_NEAR(camera->orthographicSize, size, 0.05f * size);
    EXPECT_LT(Vector2::Distance(camera->transform().position().XY(), before.XY()), 0.5f);
}

// A tap on Pinett opens the panel with its hp of its maximum once it has
// broken out; asleep (not yet in play, its hp not yet given) and knocked
// down it opens nothing.
TEST_F(PinettFightTest, ATapOnPinettShowsItsPanelWhileItFights) {
    GameObject* panel = driver.Find("GamePlay/HUD/Widgets/CharacterInformation");
    ASSERT_NE(panel, nullptr);
    Camera* camera = Camera_Movement::Instance()->cameraView();
    auto tap = [&] {
        panel->SetActive(false);
        driver.TapScreen(camera->WorldToScreenPoint(boss()->transform().position()));
        driver.Step(1);
        return panel->activeSelf();
    };
    EXPECT_FALSE(tap()) << "asleep";
    Wake();
    driver.AdvanceSeconds(Pinett::kAfterWake + 6);
    EXPECT_TRUE(tap()) << "awake";
    EXPECT_EQ(driver.Find("GamePlay/HUD/Widgets/CharacterInformation/Hp")->GetComponent<Text>()->text, "1.0m/1.0m");
    Health(boss())->KnockedDown();
    EXPECT_FALSE(tap()) << "knocked down";
}

// An attack of the chooser lasts as long as the chosen action's routine;
// until then the loop waits, and a new spawn drops the wait.
TEST_F(PinettFightTest, AnAttackLastsAsLongAsTheChosenAction) {
    Unit({0, -2, -2});
    auto* attack = boss()->GetComponent<Pinett_Attack>();
    boss()->GetComponent<ObjectInit>()->Init();
    ASSERT_TRUE(driver.RunUntil([&] { return attack->attacking() && attack->runningAction(); }, 60 * 5));
    driver.AdvanceSeconds(0.8f);
    EXPECT_TRUE(attack->attacking()) << "the 1 s clip still plays";
    driver.AdvanceSeconds(0.4f);
    EXPECT_FALSE(attack->attacking());
    ASSERT_TRUE(driver.RunUntil([&] { return attack->attacking() && attack->runningAction(); }, 60 * 5));
    boss()->GetComponent<ObjectInit>()->Init();
    EXPECT_FALSE(attack->runningAction());
}

// Once warm, Pinett's fight allocates nothing: its roaming moves, its
// approaches, the chooser and the three attacks with their ghosts, roots,
// markers and skulls, all from pools.
TEST_F(PinettFightTest, AWarmFightAllocatesNothing) {
    ComponentRegistry::Register<FakeBossPoint>("FakeBossPoint");
    for (float x : {-6.f, -2.f, 2.f, 5.f})
        Unit({x, -1, -1});
    GameObject* point = Unit({0, 2, 2});
    point->AddComponent<FakeBossPoint>();
    Wake();
    // Long enough for the attacks' bursts of hits to have met once.
    driver.AdvanceSeconds(300);
    std::set<std::string> kinds;
    for (const nlohmann::json& e : Events("boss_action"))
        kinds.insert(e["part"].get<std::string>());
    EXPECT_EQ(kinds.size(), 3u) << "every attack warmed";
    EXPECT_EQ(point->GetComponent<FakeBossPoint>()->tornDown, 1);
    services.recordSounds = false;
    ExpectNoAllocationOver(60 * 60);
    services.recordSounds = true;
}

// A motor whose speed the test sets.
class FakeMotorSpeed final : public Component, public IMotorSpeed {
public:
    float speed = 0;
    float GetCurrentSpeed() override { return speed; }
};

// The base loop on track 0 from the boss's state: asleep, standing, running
// facing ahead and running turned.
TEST_F(PinettFightTest, TheBaseLoopFollowsSleepSpeedAndFacing) {
    ComponentRegistry::Register<FakeMotorSpeed>("FakeMotorSpeed");
    GameObject* o = Templates::FromJson(
        {{"name", "Sitter"},
         {"components", {{{"type", "FakeMotorSpeed"}}, {{"type", "Pinett"}}, {{"type", "Body"}, {"body", "Body"}}}},
         {"children", {{{"name", "Body"}, {"children", {PinettLook()}}}}}},
        "animated");
    ASSERT_NE(o, nullptr) << (errors.empty() ? "" : errors.back());
    driver.Step(1);
    struct Case {
        bool sleep;
        float speed;
        bool turned;
        const char* state;
    };
    for (const Case& c : {Case{true, 1, false, "sleep"}, Case{true, 0, true, "sleep"}, Case{false, 0, false, "idle"},
                          Case{false, 0, true, "idle"}, Case{false, 1, false, "run"}, Case{false, 1, true, "run_back"},
                          Case{false, -1, false, "run"}}) {
        SCOPED_TRACE(testing::Message() << "sleep " << c.sleep << " speed " << c.speed << " turned " << c.turned);
        o->GetComponent<Pinett>()->sleep = c.sleep;
        o->GetComponent<FakeMotorSpeed>()->speed = c.speed;
        o->Find("Body")->transform().SetEulerAngles({0, c.turned ? 180.f : 0.f, 0});
        driver.Step(1);
        EXPECT_TRUE(o->Find("Body/Look")->GetComponent<BaseAnimate>()->IsAnimation(c.state, 0));
    }
}

} // namespace
} // namespace lw::test
