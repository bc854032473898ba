/*
 * Plays the hero spiderman in a running scene and checks his movement, web ball, attacks,
 * execution and change of form. Each test sets the chances and ranges it needs through SetUpHero,
 * which installs the kit, starts the scene and walks him in; then it steps the driver until hp, a
 * clip or the current hero changes. Hero() follows the form in play, so tests that span a change
 * keep their own pointer to the earlier one. The chances are set to 0 or 100 where an outcome must
 * be certain, and to 30 only in the allocation test, which wants a mix.
 */
#include "HeroTestSupport.h"

#include "allies/heroes/spiderman/Spiderman_ActiveSkill.h"
#include "allies/heroes/spiderman/Spiderman_Attack.h"
#include "allies/heroes/spiderman/Spiderman_Motor.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/core/IStun.h"
#include "data/SpidermanDatabase.h"
#include "shell/BaseAnimate.h"
#include "support/AllocationCounter.h"
#include "towers/projectiles/SpiderSilkSkill.h"

namespace lw::test {
namespace {

// The values that differ between tests. The chances default to 0, so an unlocked intrinsic stays
// quiet unless a test raises its percentage.
struct SpidermanSpec {
    float range = 0.6f;
    int percentageIntrinsic1 = 0;
    float timeEvolutionIntrinsic1 = 3;
    int percentageIntrinsic2 = 0;
    int percentageIntrinsic3 = 0;
};

// An enemy's side of the execution, as the ordinary enemy death keeps it
// (hp 0 without a knock-down, then the despawn), or refused as a boss does.
class TestExecution final : public Component, public IEnemyExecution {
public:
    bool yields = true;
    // Counts refused requests too, so a test can tell "asked and refused" from "never asked".
    int asked = 0;

    bool Execute() override {
        ++asked;
        if (!yields)
            return false;
        // Setting the hp directly skips KnockedDown, so its listeners are not told; the despawn
        // follows once hp is 0.
        gameObject()->GetComponent<Base_Healthy>()->SetCurrentHp(0);
        gameObject()->GetComponent<ObjectInit>()->DestroyObject();
        return true;
    }
};

class SpidermanTest : public HeroTest {
protected:
    // Installs the kit with the given intrinsics and brings the hero into play. A failed ASSERT in
    // here returns from this helper only, not from the test that called it.
    void SetUpHero(const SpidermanSpec& spec = {}, std::vector<int> intrinsics = {}) {
        auto data = std::make_unique<SpidermanData>();
        data->damage = 100;
        data->damageMainSkill = 700;
        data->timeRopeMainSkill = 3;
        data->percentageIntrinsic1 = spec.percentageIntrinsic1;
        data->timeEvolutionIntrinsic1 = spec.timeEvolutionIntrinsic1;
        data->percentageIntrinsic2 = spec.percentageIntrinsic2;
        data->percentageIntrinsic3 = spec.percentageIntrinsic3;
        InstallKit(HeroID::spiderman, "spiderman", std::move(data), std::move(intrinsics));
        // The record was moved into InstallKit, so the local pointer is empty by now and the range
        // is written through the installed database. It has to be done before StartScene brings
        // the hero in.
        static_cast<HeroData*>(ResourcesData::GetHeroDatabase(HeroID::spiderman)->data.get())->range = spec.range;
        StartScene();
        ASSERT_TRUE(Hero());
        ASSERT_TRUE(WalkIn());
    }
    Spiderman_ActiveSkill* Skill() const { return HeroPart<Spiderman_ActiveSkill>(); }
    Spiderman_Motor* Motor() const { return HeroPart<Spiderman_Motor>(); }
    // Looked up from the current hero on each call, so after a change of form it gives the new
    // form's animation.
    BaseAnimate* Animate() const { return Hero()->GetComponentInChildren<BaseAnimate>(); }
};

// The limit is exclusive: a way of exactly 4 is walked, 4.01 is teleported. Both must end at the
// same place, within 0.05.
TEST_F(SpidermanTest, AWayLongerThanFourTeleports) {
    struct Case {
        float x;
        bool teleports;
    };
    for (const Case& c : {Case{4.0f, false}, Case{4.01f, true}}) {
        SCOPED_TRACE(c.x);
        // A fresh in-memory store for each case, so nothing saved by the previous pass reaches the
        // next hero.
        SetPrefs(MakeMemoryPrefStore());
        SetUpHero();
        const Vector3 from = HeroPos();
        Motor()->SetDestination(from + Vector3{c.x, 0, 0}, nullptr, 1);
        driver.Step();
        EXPECT_EQ(Motor()->tele, c.teleports);
        ASSERT_TRUE(driver.RunUntil([&] { return !Motor()->isMoving(); }, 240));
        EXPECT_NEAR(HeroPos().x, from.x + c.x, 0.05f);
    }
}

// The slot accepts the use at once and one of the two charges is gone, but the ball appears only
// later in the animation, so the test has to wait for it.
TEST_F(SpidermanTest, TheWebBallLeavesAtTheSkillEventAndFliesToThePoint) {
    SetUpHero();
    const Vector3 point{3, 1, 0};
    ASSERT_TRUE(Slot()->UseSkill(point));
    EXPECT_EQ(Charges()->count(), 1);
    ASSERT_EQ(Events("hero_skill").size(), 1u);
    EXPECT_TRUE(Skill()->action());
    SpiderSilkSkill* ball = nullptr;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            std::vector<SpiderSilkSkill*> balls;
            driver.engine().FindObjectsOfType(balls);
            // Only a ball active in the scene counts as thrown.
            for (SpiderSilkSkill* b : balls)
                if (b->gameObject()->activeInHierarchy())
                    ball = b;
            return ball != nullptr;
        },
        120));
    // Damage and rope time come from damageMainSkill and timeRopeMainSkill of the installed
    // record.
    EXPECT_FLOAT_EQ(ball->Range, 1.2f);
    EXPECT_FLOAT_EQ(ball->damage, 700);
    EXPECT_FLOAT_EQ(ball->timeRope, 3);
    // The activation of p2 marks the arrival; the ball's position is compared with the point at
    // that moment.
    ASSERT_TRUE(driver.RunUntil([&] { return ball->p2.Get()->activeSelf(); }, 240));
    EXPECT_NEAR(Vector2::Distance(ball->transform().position().XY(), point.XY()), 0, 0.05f);
}

// The 3 s stun outlasts the 1 s wait, so the refusal holds throughout. The callback runs only if a
// charge is spent, so reaching it fails the test, and both charges must remain.
TEST_F(SpidermanTest, AThrowTheBaseStepRefusesSpendsNothing) {
    SetUpHero();
    Hero()->GetComponent<IStun>()->Stun(3);
    EXPECT_FALSE(Skill()->CanAction());
    Skill()->Action({3, 0, 0}, [](float) { ADD_FAILURE() << "a refused use spent a charge"; });
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(Skill()->action());
    EXPECT_EQ(Charges()->count(), 2);
}

// Within 1.2 he strikes, farther he shoots silk; the execution strike hits ten times harder.
TEST_F(SpidermanTest, HeStrikesCloseShootsFarAndExecutesTenTimesHarder) {
    struct Case {
        const char* name;
        float range;
        float foeX;
        int execution;
        const char* clip;
        float lost;
    };
    // The foe at 1.0 is inside the 1.2 limit, the one at 2.0 is beyond it but within the raised
    // range of 2.5. The hit of 100 becomes 100 * 10 = 1000 for the execution.
    for (const Case& c : {Case{"melee", 0.6f, 1.0f, 0, "melee", 100}, Case{"silk", 2.5f, 2.0f, 0, "shoot", 100},
                          Case{"execution", 0.6f, 1.0f, 100, "execution", 1000}}) {
        SCOPED_TRACE(c.name);
        SetPrefs(MakeMemoryPrefStore());
        SpidermanSpec spec;
        spec.range = c.range;
        spec.percentageIntrinsic3 = c.execution;
        // Intrinsic 3 is unlocked in all three cases; the percentage of 0 is what keeps the first
        // two ordinary.
        SetUpHero(spec, {3});
        GameObject* foe = Foe({c.foeX, 0.3f, 0}, 100000);
        bool played = false;
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                // The clip is noted while polling, because it may be over by the time the hp
                // drops. The prefix "shoot" accepts both shoot1 and shoot2, and the last clip seen
                // decides.
                for (const char* s : {"melee", "shoot1", "shoot2", "execution"})
                    if (Animate()->IsAnimation(s, 1))
                        played = std::string_view(s).starts_with(c.clip);
                return Hp(foe) < 100000;
            },
            240));
        EXPECT_TRUE(played);
        EXPECT_FLOAT_EQ(Hp(foe), 100000 - c.lost);
    }
}

// His hit is 100, so the execution strike is 1000: an enemy of less max hp
// that yields is taken off without a blow; a boss that refuses, a target
// that is no such enemy, and a stronger one take the tenfold hit.
TEST_F(SpidermanTest, TheExecutionTakesOffAWeakEnemyThatYieldsAndHitsAnyOtherTenTimes) {
    struct Case {
        const char* name;
        float maxHp;
        bool enemy;
        bool yields;
        int asked;
        bool executed;
    };
    // 900 is below the strike's 1000, so the enemy is asked; 1500 is above it and is not asked at
    // all. Without the component there is nobody to ask.
    for (const Case& c :
         {Case{"weak enemy", 900, true, true, 1, true}, Case{"boss", 900, true, false, 1, false},
          Case{"no enemy", 900, false, false, 0, false}, Case{"strong enemy", 1500, true, true, 0, false}}) {
        SCOPED_TRACE(c.name);
        SetPrefs(MakeMemoryPrefStore());
        SpidermanSpec spec;
        spec.percentageIntrinsic3 = 100;
        SetUpHero(spec, {3});
        GameObject* foe = Foe({1.0f, 0.3f, 0}, c.maxHp);
        TestExecution* execution = c.enemy ? foe->AddComponent<TestExecution>() : nullptr;
        if (execution)
            execution->yields = c.yields;
        int knockDowns = 0;
        foe->GetComponent<Base_Healthy>()->onKnockedDown.Add([&knockDowns] { ++knockDowns; });
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < c.maxHp; }, 240));
        EXPECT_EQ(execution ? execution->asked : 0, c.asked);
        // The boss and the non-enemy go from 900 to 0 by a blow, which is one knock-down. The
        // strong enemy keeps 1500 - 1000 = 500 and has none, and the executed one has none
        // although its hp is 0.
        EXPECT_EQ(knockDowns, c.executed ? 0 : int(Hp(foe) == 0)) << "the removal is no kill";
        EXPECT_FLOAT_EQ(Hp(foe), c.executed ? 0 : std::max(0.0f, c.maxHp - 1000));
        // An enemy at 0 hp is gone from play either way; only the strong one stays active.
        EXPECT_EQ(foe->activeSelf(), !c.executed && Hp(foe) > 0);
    }
}

TEST_F(SpidermanTest, TheVernomFormTakesOverWithFullHpAndItsTargetThenTurnsBackOnceItStops) {
    SpidermanSpec spec;
    spec.percentageIntrinsic1 = 100;
    SetUpHero(spec, {1});
    GameObject* spiderman = Hero();
    // Leaves him at 700 hp, so the 1000 found on the new form shows full health and not a copy of
    // his own.
    Hero()->GetComponent<IDamageable>()->TakeDamage(nullptr, Damager(300));
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 100000);
    ASSERT_TRUE(driver.RunUntil([&] { return Hero() != spiderman; }, 240));
    // The attack that rolled the change dealt nothing.
    EXPECT_FLOAT_EQ(Hp(foe), 100000);
    GameObject* vernom = Hero();
    EXPECT_EQ(vernom->name, "Hero_spiderman_vernom");
    // The first form is switched off, not destroyed; the same object is expected back at the end.
    EXPECT_FALSE(spiderman->activeSelf());
    EXPECT_FLOAT_EQ(Hp(vernom), 1000);
    EXPECT_EQ(vernom->GetComponent<Ally_Attack>()->target(), foe);
    // The change of form costs no charge.
    EXPECT_EQ(Charges()->count(), 2);
    // 3 s on, while walking: the change back waits for the stop.
    driver.AdvanceSeconds(2.9);
    // The order is given at 2.9 s, so at 3.2 s the form's 3 s are over while he is still walking,
    // and he must not have changed yet.
    vernom->GetComponent<Ally_Motor>()->SetDestination({-1.5f, 0, 0}, nullptr, 1);
    driver.AdvanceSeconds(0.3);
    EXPECT_EQ(Hero(), vernom);
    ASSERT_TRUE(driver.RunUntil([&] { return Hero() != vernom; }, 240));
    EXPECT_EQ(Hero(), spiderman);
    // The returning form takes over at the spot where the other one stopped.
    EXPECT_NEAR(HeroPos().x, -1.5f, 0.05f);
    std::vector<std::string> forms;
    for (const nlohmann::json& e : Events("hero_spawned"))
        forms.push_back(e["form"]);
    // The first entry is the arrival at the start of the scene, the other two are the change and
    // the change back.
    EXPECT_EQ(forms, (std::vector<std::string>{"Hero_spiderman", "Hero_spiderman_vernom", "Hero_spiderman"}));
}

// Runs the same round several times so that first-time allocations are behind it, then counts the
// allocations of one more round.
TEST_F(SpidermanTest, AWarmFightWithThrowsTeleportsAndFormSwapsAllocatesNothing) {
    SpidermanSpec spec;
    spec.range = 2.5f;
    spec.percentageIntrinsic1 = 30;
    // A form of 1 s can turn back well within a round, so both directions of the change get their
    // chance.
    spec.timeEvolutionIntrinsic1 = 1;
    spec.percentageIntrinsic2 = 30;
    spec.percentageIntrinsic3 = 30;
    SetUpHero(spec, {1, 2, 3});
    // With 1e9 hp neither enemy can die during the rounds, so the fight never runs out of targets.
    Foe({1.0f, 0.3f, 0}, 1e9f, 0, 10, 0.5f);
    Foe({2.5f, 0.2f, 0}, 1e9f, 0, 10, 0.5f);
    // One round is 2 + 2 + 8 = 12 s of battle. The way between 0 and -4.5 is longer than 4, so the
    // moves out and back can be teleports.
    auto round = [&] {
        // A use refused while the form changes is fine here.
        (void)Slot()->UseSkill({1.5f, 0, 0});
        driver.AdvanceSeconds(2);
        if (Ally_Motor* m = HeroPart<Ally_Motor>())
            m->SetDestination({-4.5f, 0, 0}, nullptr, 1);
        driver.AdvanceSeconds(2);
        // The motor is fetched again because the hero may have changed form since the first order;
        // a motor kept from before could belong to the inactive form.
        if (Ally_Motor* m = HeroPart<Ally_Motor>())
            m->SetDestination({0, 0, 0}, nullptr, 1);
        driver.AdvanceSeconds(8);
    };
    for (int i = 0; i < 3; ++i)
        round();
    std::vector<std::string> forms;
    for (const nlohmann::json& e : Events("hero_spawned"))
        forms.push_back(e["form"]);
    // The changes depend on a 30 percent chance, so the warm-up has to prove they happened. More
    // than two entries means the arrival, a change and a change back.
    ASSERT_GT(forms.size(), 2u) << "no form swap in the warm-up";
    // The log builds its records; a battle without it is the one that must not allocate.
    EventLog::SetCapture(false);
    // Only the round stands between Begin and End, so the test's own lists and messages are not
    // counted.
    AllocationCounter::Begin();
    round();
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
}

} // namespace
} // namespace lw::test
