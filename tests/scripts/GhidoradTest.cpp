/*
 * Drives the tutorial dragon through its attacks, entrance, hit, walk and exit, and checks the
 * effect on units, a tower point, the time scale and its own animation. The fixture builds a fresh
 * dragon for each test, and damage is read as hit points lost from a fixed start. A test starts an
 * action, steps the simulated clock through the driver and only then looks, so the order of call,
 * step and check matters. Two tests leave that dragon aside and use a bare walker and a
 * GhidoradEscape.
 */
#include "scripts/TutorialTestSupport.h"

#include "allies/heroes/andor/Andor_ActiveSkill.h"
#include "battle/core/Base_Healthy.h"
#include "battle/state/GamePlay_State.h"
#include "platform/Time.h"
#include "scripts/GamePlay_Tutorials_TowerHandle.h"
#include "scripts/Ghidorad.h"
#include "scripts/GhidoradAnimate.h"
#include "scripts/GhidoradBurn.h"
#include "scripts/GhidoradEscape.h"
#include "scripts/Ghidorad_Motor.h"
#include "shell/BaseAnimate.h"

#include <algorithm>
#include <string>

namespace lw::test {
namespace {

// Has to equal maxHp in the test/Ally template, because Lost() subtracts the current hp from it;
// changing one alone shifts the damage figures.
constexpr float kTargetHp = 1e6f;

// The tutorial dragon of the shipped template on the towers' battle fixture,
// with units of the player's side on the ally layer to burn.
class GhidoradTest : public TutorialBattleTest {
protected:
    GhidoradTest() {
        assets().LinkFolder("skeletons");
        assets().Write("test/Ally", R"({"name": "Ally", "layer": 9, "components": [
            {"type": "ObjectInit"}, {"type": "Base_Data", "data": {"kind": "AttackData", "maxHp": 1000000, "timeAttack": 1}},
            {"type": "Body"}, {"type": "Base_Healthy"}, {"type": "Base_Affect"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})");
        // Comes after the template is written and before the first Instantiate, so that no
        // template cached earlier is used in its place.
        Templates::ClearCache();
        dragonObj = Templates::Instantiate("scripts/Ghidorad", Vector3{2, -2, -2});
        driver.Step();
        dragon = dragonObj ? dragonObj->GetComponent<Ghidorad>() : nullptr;
        // EXPECT and not ASSERT, as googletest's fatal assertions return from the function, which
        // a constructor does not allow.
        EXPECT_NE(dragon, nullptr);
    }

    // Uses y for z as well, like the other positions here, and runs Init by hand before the unit
    // is handed to the test.
    GameObject* Ally(Vector2 at) {
        GameObject* o = Templates::Instantiate("test/Ally", Vector3{at.x, at.y, at.y});
        EXPECT_NE(o, nullptr);
        if (o)
            if (ObjectInit* init = o->GetComponent<ObjectInit>())
                init->Init();
        return o;
    }
    // The object must carry a Base_Healthy, as nothing here checks for null. The result is a
    // running total since the unit was made, not the damage of the last hit.
    static float Lost(GameObject* o) { return kTargetHp - o->GetComponent<Base_Healthy>()->hp; }
    bool Running(RoutineHandle h) const { return dragon->IsRunning(h); }

    GameObject* dragonObj = nullptr;
    Ghidorad* dragon = nullptr;
};

TEST_F(GhidoradTest, SmashBurnsEveryoneWithinReachAndASecondSmashRestartsTheBurn) {
    GameObject* near = Ally({5, -2});    // 3 away
    GameObject* edge = Ally({8.9f, -2}); // 6.9 away, within 7 + half its box
    GameObject* far = Ally({2, 6});      // 8 away
    dragon->Smash();
    ASSERT_TRUE(driver.RunUntil([&] { return Lost(near) > 0; }, 120)) << "the smash event burns at once";
    EXPECT_FLOAT_EQ(Lost(near), 2600);
    EXPECT_FLOAT_EQ(Lost(edge), 2600);
    driver.AdvanceSeconds(5);
    // Hits fall at 0, 1, 2, 3 and 4 s after the smash event, so 5 s covers the whole burn and
    // gives 13000.
    EXPECT_FLOAT_EQ(Lost(near), 5 * 2600) << "five hits of 2600 over 4 s";
    EXPECT_FLOAT_EQ(Lost(far), 0);

    // A second smash 2.2 s into a new burn replaces it: 3 hits, then 5 anew.
    GameObject* second = Ally({4, -1});
    dragon->Smash();
    ASSERT_TRUE(driver.RunUntil([&] { return Lost(second) > 0; }, 120));
    driver.AdvanceSeconds(2.2);
    // Hits at 0, 1 and 2 s make 7800; the one due at 3 s has not come yet.
    EXPECT_FLOAT_EQ(Lost(second), 3 * 2600);
    dragon->Smash();
    driver.AdvanceSeconds(8);
    // Three old hits and five new ones make 20800. Had the first burn run on beside the second,
    // its hits at 3 and 4 s would raise the count to ten.
    EXPECT_FLOAT_EQ(Lost(second), 8 * 2600);
}

TEST_F(GhidoradTest, BreathPutsAPointOutOfActionAndHitsUnitsOncePerEntry) {
    TowerPoint* point = Point(kPoint2); // (0, 0)
    ASSERT_NE(point, nullptr);
    bool built = false;
    Run(tutorial->GetComponent<GamePlay_Tutorials_TowerHandle>()->BuildImediate(TowerID::archer, point, 1), built);
    ASSERT_TRUE(driver.RunUntil([&] { return built; }, 120));
    // The breath zone lies 2.6 to the dragon's left: over the point and a unit.
    dragonObj->transform().SetPosition({2.6f, -0.3f, -0.3f});
    // With the dragon at x 2.6 the zone centres on x 0, the point itself, and the unit stands half
    // a unit to the right of it.
    GameObject* unit = Ally({0.5f, 0});
    driver.Step();
    EXPECT_TRUE(Events("point_deactivated").empty()) << "the zones are off until the breath";

    dragon->BlowFire();
    driver.AdvanceSeconds(2);
    const auto deactivated = Events("point_deactivated");
    ASSERT_EQ(deactivated.size(), 1u);
    EXPECT_EQ(deactivated[0]["point"], kPoint2);
    EXPECT_EQ(deactivated[0]["time"], 15);
    EXPECT_EQ(deactivated[0]["effect"], "TowerDeactivate_Burn");
    EXPECT_FLOAT_EQ(Lost(unit), 10000) << "one hit while it stays in the zone";
    EXPECT_FALSE(dragon->burn->active()) << "the end of the breath puts the zone out";
    // Brings the clock to 14 s after the breath began, short of the 15 s even if the point was
    // caught at once. The next 1.5 s reach 15.5 s, which is past the end only if it was caught
    // within the first half second.
    driver.AdvanceSeconds(12);
    EXPECT_TRUE(point->IsDeactivated());
    driver.AdvanceSeconds(1.5);
    EXPECT_FALSE(point->IsDeactivated());

    // A new breath is a new entry.
    dragon->BlowFire();
    driver.AdvanceSeconds(2);
    // Both figures are totals, as neither the unit nor the event log is reset: 10000 for each
    // breath, and one event for each.
    EXPECT_FLOAT_EQ(Lost(unit), 20000);
    EXPECT_EQ(Events("point_deactivated").size(), 2u);
}

TEST_F(GhidoradTest, SlowMotionBreathEndsAtExactlyFullSpeed) {
    GamePlay_State* state = GamePlay_State::Instance();
    ASSERT_NE(state, nullptr);
    // The multiplier is set below, at and above 1 beforehand to show that the breath ends at 1 and
    // does not restore what it found. Each round waits for its routine to end, so two never
    // overlap.
    for (float before : {1.f, 0.5f, 2.f}) {
        SCOPED_TRACE(before);
        state->SetTimeScaleMultiply(before);
        RoutineHandle slow = dragon->BlowFireSlowMotion();
        driver.AdvanceSeconds(1.1);
        EXPECT_LT(state->TimeScaleMultiply(), 1.f) << "slowing down after 1 s";
        float lowest = 1;
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                // Sampled in the predicate because the low point passes while the routine runs;
                // once it has ended the multiplier is back at 1.
                lowest = std::min(lowest, state->TimeScaleMultiply());
                return !Running(slow);
            },
            60 * 10));
        EXPECT_LT(lowest, 0.2f);
        EXPECT_GE(lowest, 0.05f);
        // An exact comparison on purpose: an easing that stopped at 0.999 would leave the battle
        // slightly slow for good.
        EXPECT_EQ(state->TimeScaleMultiply(), 1.f);
    }
}

TEST_F(GhidoradTest, TargetableOnlyOnTheGroundAndMarkedOnlyByAndorsSkill) {
    GameObject* posApear = CreateObject("PosApear");
    posApear->transform().SetPosition({-1, 1, 1});
    // Set before Apear() is called, as that is where the landing spot comes from: the dragon jumps
    // from x 2 to x -1 within one step.
    dragon->posApear = ObjectHandle(posApear);
    EXPECT_FALSE(dragon->IsVisible()) << "hidden from creation";

    RoutineHandle apear = dragon->Apear();
    driver.Step();
    EXPECT_EQ(dragonObj->transform().position().x, -1) << "it lands at its marker";
    EXPECT_FALSE(dragon->IsVisible()) << "not while flying down";
    ASSERT_TRUE(driver.RunUntil([&] { return dragon->IsVisible(); }, 120));
    // Visibility can come before the routine is over, so its end is awaited separately; the hits
    // below need the dragon idle.
    ASSERT_TRUE(driver.RunUntil([&] { return !Running(apear); }, 60 * 10));

    // Any hit while idle shows; only Andor's skill marks it.
    dragon->TakeDamage(nullptr, Damager(100));
    EXPECT_FALSE(dragon->hit);
    EXPECT_TRUE(dragon->animate()->IsAnimation("takeDamage", 1));
    GameObject* andor = CreateObject("Andor");
    // The object is switched off before the skill is added, since the skill serves only as the
    // source of a hit and has no battle to act in.
    andor->SetActive(false);
    Andor_ActiveSkill* skill = andor->AddComponent<Andor_ActiveSkill>();
    dragon->TakeDamage(skill, Damager(100));
    EXPECT_TRUE(dragon->hit);

    RoutineHandle struck = dragon->Hit();
    ASSERT_TRUE(driver.RunUntil([&] { return !Running(struck); }, 60 * 5));
    // The changed skin outlasts the routine, while the animation has returned to idle by then.
    EXPECT_EQ(dragon->animate()->skeletonAnimation()->skeleton().skinName(), "head2");
    EXPECT_TRUE(dragon->animate()->IsAnimation("idle", 0));

    RoutineHandle escape = dragon->Escape();
    driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(dragon->IsVisible()) << "gone from targeting once it flies up";
    ASSERT_TRUE(driver.RunUntil([&] { return !Running(escape); }, 60 * 5));
}

TEST_F(GhidoradTest, WalksBackToItsMarkersAndStandsThereIdle) {
    GameObject* posHide = CreateObject("PosHide");
    posHide->transform().SetPosition({8, -2, -2});
    dragon->posHide = ObjectHandle(posHide);
    dragon->Hide();
    driver.Step(2);
    EXPECT_LT(dragon->motor()->GetCurrentSpeed(), 0) << "walking backwards";
    EXPECT_TRUE(dragon->animate()->IsAnimation("runBack", 0));
    // Idle is also the look before the walk, so this wait means something only after runBack has
    // been seen above.
    ASSERT_TRUE(driver.RunUntil([&] { return dragon->animate()->IsAnimation("idle", 0); }, 60 * 5));
    EXPECT_NEAR(dragonObj->transform().position().x, 8, 0.11);

    bool called = false;
    dragon->motor()->SetDestination(
        dragonObj->transform().position(), true, [&](bool ok) { called = ok; }, 1);
    // No step lies between the call and this check, so the callback must run inside
    // SetDestination, and with true.
    EXPECT_TRUE(called) << "a move to where it stands completes at once";
}

TEST_F(GhidoradTest, TheWalkingLookFollowsTheMoversSpeedAndFacing) {
    // Has no Ghidorad component: the look on the child has to follow the mover on its parent
    // alone.
    GameObject* walker = Templates::FromJson(nlohmann::json::parse(R"({"name": "Walker", "components": [
        {"type": "PointerMove", "speed": 2}, {"type": "Ghidorad_Motor"}],
        "children": [{"name": "Look", "components": [
            {"type": "SkeletonAnimation", "skeleton": "Ghidorad"}, {"type": "GhidoradAnimate"}]}]})"),
                                             "walker");
    ASSERT_NE(walker, nullptr);
    auto* look = walker->GetComponentInChildren<GhidoradAnimate>();
    auto* motor = walker->GetComponent<Ghidorad_Motor>();
    driver.Step();
    struct Case {
        bool forward;
        const char* clip;
    };
    for (const Case& c : {Case{true, "run"}, Case{false, "runBack"}}) {
        SCOPED_TRACE(c.clip);
        // Both cases move 3 to the right, so the clip can differ only through the forward flag. At
        // speed 2 the walk takes about 1.5 s, well inside the limit, and the second starts where
        // the first stopped.
        motor->SetDestination(walker->transform().position() + Vector3{3, 0, 0}, c.forward, nullptr, 1);
        driver.Step(2);
        EXPECT_TRUE(look->IsAnimation(c.clip, 0));
        ASSERT_TRUE(driver.RunUntil([&] { return !motor->isMoving(); }, 60 * 5));
        // One more step lets the look notice that the mover has stopped.
        driver.Step();
        EXPECT_TRUE(look->IsAnimation("idle", 0)) << "standing";
    }
}

TEST_F(GhidoradTest, TheStageSevenDragonGoesOffWhenItsEscapeEnds) {
    GameObject* o = Templates::Instantiate("scripts/GhidoradEscape", Vector3{0, 0, 0});
    driver.Step();
    GhidoradEscape* escape = GhidoradEscape::Instance();
    ASSERT_NE(escape, nullptr);
    EXPECT_EQ(escape->gameObject(), o);
    escape->Escape();
    // Checks on both sides of the switch-off, at 1.45 s and 1.55 s, pin it to a window of a tenth
    // of a second.
    driver.AdvanceSeconds(1.45);
    EXPECT_TRUE(o->activeSelf());
    driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(o->activeSelf());
}

} // namespace
} // namespace lw::test
