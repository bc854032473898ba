/*
 * Plays a hero with two bodies through a simulated battle and checks how he moves, changes form,
 * dies, strikes and calls helpers. Each test begins with SetUpWukong, which installs his record,
 * starts the scene and waits for the walk-in, so the accessors have a hero to read. Hero() gives
 * whichever body is current, which is why tests keep the first body's pointer and compare it after
 * a change. Outcomes are read from the components and from the event log, and time moves on only
 * when the driver is stepped.
 */
#include "../HeroTestSupport.h"

#include "allies/heroes/wukong/Gorilla_Devolution.h"
#include "allies/heroes/wukong/Wukong_Attack.h"
#include "allies/heroes/wukong/Wukong_Motor.h"
#include "battle/core/IHeroSkill.h"
#include "data/WukongDatabase.h"
#include "platform/Collider2D.h"
#include "support/AllocationCounter.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw::test {
namespace {

// The defaults leave all three intrinsics off, because SetUpWukong unlocks one only for a
// percentage above 0. The order of the fields matters: SetUpWukong({30}) fills the first one,
// timeEvolution.
struct WukongSpec {
    float timeEvolution = 30;
    float percentageIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float percentageIntrinsic3 = 0;
    int countSpawnIntrinsic3 = 3;
    float speed = 2;
};

// Wukong in the first slot of the stage-2 fixture, standing at (0, 0).
class WukongTest : public HeroTest {
protected:
    // Registration and linking happen in the constructor, so the component types and the templates
    // of both forms are in place before a test body starts the scene.
    WukongTest() {
        RegisterProjectileComponents();
        for (const char* t : {"Hero_wukong", "Hero_wukong_gorilla", "Monkey"})
            assets().LinkFile(std::string("templates/") + t + ".json");
    }

    // The order is fixed: the record must be installed before Wukong() can find it, and the
    // intrinsics are unlocked before the scene starts. A failed ASSERT here leaves just this
    // helper, so the test body would still run on.
    void SetUpWukong(const WukongSpec& spec = {}, std::vector<std::vector<Vector2>> outlines = {}) {
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [spec](ResourcesData& res) {
            std::unique_ptr<HeroDatabase> hero = KitDefinition(HeroID::wukong, "wukong");
            auto data = std::make_unique<WukongData>();
            data->maxHp = 1000;
            data->speedMovement = spec.speed;
            data->damage = 100;
            data->range = 0.6f;
            data->rangeExtent = 0.4f;
            data->timeAttack = 1;
            data->timeReborn = 10;
            data->timeMainSkill = 3;
            data->timeLoadMainSkill = 5;
            data->timeEvolutionMainSkill = spec.timeEvolution;
            data->percentageIntrinsic1 = spec.percentageIntrinsic1;
            data->percentageIntrinsic2 = spec.percentageIntrinsic2;
            data->percentageIntrinsic3 = spec.percentageIntrinsic3;
            data->countSpawnIntrinsic3 = spec.countSpawnIntrinsic3;
            hero->data = std::move(data);
            res.heroDatabases.push_back(std::move(hero));
        });
        // Intrinsic ids start at 1. With percentageIntrinsic2 = 100 and the others 0, only i == 2
        // passes the test, so one intrinsic can be studied without the other two mixing in.
        for (int i = 1; i <= 3; ++i)
            if ((i == 1 && spec.percentageIntrinsic1 > 0) || (i == 2 && spec.percentageIntrinsic2 > 0) ||
                (i == 3 && spec.percentageIntrinsic3 > 0))
                Wukong()->UnlockIntrinsic(i);
        StartScene({}, std::move(outlines));
        ASSERT_TRUE(WalkIn());
        HeroTable::Instance()->Setup({HeroID::wukong});
        driver.Step();
        ASSERT_EQ(Hero()->name, "Hero_wukong");
    }
    const HeroDatabase* Wukong() const { return ResourcesData::GetHeroDatabase(HeroID::wukong); }
    Wukong_Motor* Motor() const { return HeroPart<Wukong_Motor>(); }
    // Taps the skill button; true when the tap was tried.
    bool Tap() { return Slot()->UseSkill({}); }
    bool InGorillaForm() const { return Hero() && Hero()->name == "Hero_wukong_gorilla"; }
    // Casts the skill and waits for the change into the Gorilla form (bounded).
    bool TurnIntoGorilla() {
        // A refused tap returns false at once, without stepping the battle. After an accepted one
        // the wait is bounded at 180 steps, so a change that fails to come ends as a failed
        // assertion rather than a hang.
        return Tap() && driver.RunUntil([this] { return InGorillaForm(); }, 60 * 3);
    }
};

TEST_F(WukongTest, WalksShortWaysAndFliesStraightOverLongOnesUntouched) {
    // The ground ends at x = 8; an island lies beyond, with no path to it.
    SetUpWukong({}, {{{-10, -8}, {8, -8}, {8, 8}, {-10, 8}}, {{9, -1}, {11, -1}, {11, 1}, {9, 1}}});
    struct Case {
        Vector3 goal;
        bool flies;
    };
    // The x values are partly markers. 3.0 is an offset to the right of the start, the negative
    // one stands for 3.01 to the left, and 10 is the island's own position. Together they pin the
    // limit between walking and flying: 3.0 is walked, 3.01 is flown.
    for (const Case& c : {Case{{3.0f, 0, 0}, false}, Case{{-0.01f, 0, 0}, true}, Case{{10, 0, 0}, true}}) {
        SCOPED_TRACE(c.goal.x);
        bool arrived = false;
        Vector3 start = HeroPos();
        Vector3 goal = c.goal.x < 0 ? Vector3{start.x - 3.01f, 0, 0} : Vector3{start.x + c.goal.x, 0, 0};
        // The island is addressed by its absolute position, since an offset from wherever the last
        // case ended could miss its narrow strip from x = 9 to 11.
        if (c.goal.x == 10)
            goal = c.goal;
        // The callback holds a reference to this iteration's arrived, so the loop waits for the
        // arrival below before that variable goes out of scope.
        Motor()->SetDestination(
            goal, [&](bool ok) { arrived = ok; }, 1);
        EXPECT_EQ(Motor()->isFly(), c.flies);
        EXPECT_EQ(Motor()->bloodObj.Get()->activeSelf(), !c.flies) << "the hp bar hides in flight";
        if (c.flies) {
            // Five steps put him in mid-flight. A blow of 300 would leave 700 of his 1000 hp if it
            // counted.
            driver.Step(5);
            Hero()->GetComponent<IDamageable>()->TakeDamage(nullptr, Damager(300));
            EXPECT_FLOAT_EQ(Hp(Hero()), 1000) << "no hp lost in flight";
            EXPECT_NEAR(HeroPos().y, 0, 1e-3) << "a straight line";
        }
        ASSERT_TRUE(driver.RunUntil([&] { return arrived; }, 60 * 10));
        EXPECT_FALSE(Motor()->isFly());
        EXPECT_TRUE(Motor()->bloodObj.Get()->activeSelf());
        if (c.flies) {
            // The last step lands on the goal itself.
            EXPECT_FLOAT_EQ(HeroPos().x, goal.x);
            EXPECT_FLOAT_EQ(HeroPos().y, goal.y);
        }
        if (c.goal.x == 10) {
            // No callback is passed on the way back, so the end of the trip is read from
            // isMoving() instead.
            Motor()->SetDestination({0, 0, 0}, nullptr, 1);
            ASSERT_TRUE(driver.RunUntil([&] { return !Motor()->isMoving(); }, 60 * 10));
        }
    }
}

TEST_F(WukongTest, TheSkillTurnsHimIntoTheGorillaWhoseButtonIsGreyAndWhoTurnsBackOnceStopped) {
    SetUpWukong({30});
    GameObject* wukong = Hero();
    Vector3 at = HeroPos();
    // Taken before the tap, because the charge's time of use and reload is counted from here and
    // not from the moment the gorilla appears.
    double used = Time::time();
    ASSERT_TRUE(TurnIntoGorilla());
    ASSERT_EQ(Events("hero_skill").size(), 1u);
    EXPECT_EQ(Events("hero_skill")[0]["time"], 30.0);
    // He starts with two charges, so one is left after the cast.
    EXPECT_EQ(Charges()->count(), 1);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "Hero_wukong_gorilla");
    // The first body is switched off, not destroyed, so its pointer stays good for the comparison
    // after the change back.
    EXPECT_FALSE(wukong->activeSelf());
    EXPECT_NEAR(HeroPos().x, at.x, 1e-4);
    EXPECT_FLOAT_EQ(Hp(Hero()), 1000);
    // The Gorilla's slot refuses every use: no charge goes for nothing.
    EXPECT_FALSE(Hero()->GetComponent<IHeroSkill>()->CanAction());
    EXPECT_FALSE(Tap());
    EXPECT_EQ(Charges()->count(), 1);

    // Kept walking past its 30 s, it stays a Gorilla; once it stops, it turns back.
    driver.AdvanceSeconds(29);
    bool back = false;
    // Six legs of half a second follow the 29 s, which makes 32 s as a gorilla, 2 s past the
    // limit. Each leg turns round before it is finished: at the record's speed of 2, half a second
    // covers 1 unit of a way of 2.5, so he does not stop between legs.
    for (int i = 0; i < 6 && !back; ++i) {
        HeroPart<Ally_Motor>()->SetDestination({i % 2 ? -2.5f : 2.5f, 0, 0}, nullptr, 1);
        driver.AdvanceSeconds(0.5);
        back = !InGorillaForm();
    }
    EXPECT_FALSE(back) << "changed back while walking";
    ASSERT_TRUE(driver.RunUntil([this] { return !InGorillaForm(); }, 60 * 5));
    EXPECT_EQ(Hero(), wukong);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "Hero_wukong");
    EXPECT_FLOAT_EQ(Hp(wukong), 1000);
    // The spent charge runs its 30 s of use and 5 s of reload through both changes.
    double due = used + 30 + 5;
    EXPECT_EQ(Charges()->count(), 1);
    // Stops 0.2 s short of the due time, at 34.8 s after the cast, and the next advance of 0.4 s
    // ends at 35.2 s. The charge must return between the two.
    driver.AdvanceSeconds(due - Time::time() - 0.2);
    EXPECT_EQ(Charges()->count(), 1);
    driver.AdvanceSeconds(0.4);
    EXPECT_EQ(Charges()->count(), 2);
}

TEST_F(WukongTest, AUseTheBaseStepRefusesCostsNothingAndChangesNothing) {
    SetUpWukong();
    // The tutorial's fixed area refuses every point for a skill of range 0.
    auto* skill = dynamic_cast<Hero_ActiveSkill*>(Hero()->GetComponent<IHeroSkill>());
    ASSERT_NE(skill, nullptr);
    skill->fixPositionData = {true, Vector3{5, 5, 5}};
    // True means just that the tap was tried. The refusal shows in what stays the same: two
    // charges, no hero_skill event and the same body.
    EXPECT_TRUE(Tap());
    driver.AdvanceSeconds(2);
    EXPECT_EQ(Charges()->count(), 2);
    EXPECT_TRUE(Events("hero_skill").empty());
    EXPECT_EQ(Hero()->name, "Hero_wukong");
}

TEST_F(WukongTest, AGorillaKnockedDownDiesAndComesBackAsWukong) {
    SetUpWukong({30});
    GameObject* wukong = Hero();
    ASSERT_TRUE(TurnIntoGorilla());
    GameObject* gorilla = Hero();
    // Counted before the knock-down, so that the comparison after the revival sees the spawns this
    // death caused and not those of the setup and the change.
    size_t spawns = Events("hero_spawned").size();
    gorilla->GetComponent<Base_Healthy>()->KnockedDown();
    ASSERT_EQ(Events("hero_died").size(), 1u);
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 20));
    EXPECT_EQ(Hero(), wukong);
    // One spawn, the revival's: the fallen Gorilla never turned back itself.
    ASSERT_EQ(Events("hero_spawned").size(), spawns + 1);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "Hero_wukong");
    // 35 s is longer than the 30 s the change would have lasted, so a timer left running by the
    // fallen gorilla would show up here as another change of body.
    driver.AdvanceSeconds(35);
    EXPECT_EQ(Hero(), wukong);
}

// A foe with a second hit box of its own on the same object is hit once per box.
TEST_F(WukongTest, TheCircleSmashHitsEveryColliderInItsCircle) {
    WukongSpec spec;
    // At 100 percent the smash does not depend on chance, so the first blow can be checked.
    spec.percentageIntrinsic2 = 100;
    SetUpWukong(spec);
    GameObject* twoBoxes = Foe({0.5f, 0, 0}, 1e6f);
    // This box makes the foe's object appear twice in the target list. Entries stand for
    // colliders, not for objects, and duplicates are kept on purpose of the check below.
    twoBoxes->AddComponent<BoxCollider2D>()->size = {0.3f, 0.3f};
    GameObject* far = Foe({0, 2.5f, 0}, 1e6f);
    auto* attack = HeroPart<Wukong_Attack>();
    const std::vector<GameObject*>& found = attack->FindTargets(HeroPos());
    EXPECT_EQ(std::count(found.begin(), found.end(), twoBoxes), 2);
    EXPECT_EQ(std::count(found.begin(), found.end(), far), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(twoBoxes) < 1e6f; }, 60 * 3));
    // Two entries at the record's damage of 100 make 200. The foe's hp of 1e6 is small enough for
    // a float to hold the difference exactly.
    EXPECT_FLOAT_EQ(Hp(twoBoxes), 1e6f - 200) << "one blow per collider";
}

TEST_F(WukongTest, AMonkeyCallRestsFor15Seconds) {
    WukongSpec spec;
    spec.percentageIntrinsic3 = 100;
    SetUpWukong(spec);
    Foe({0.5f, 0, 0}, 1e9f);
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("ally_spawned").empty(); }, 60 * 3));
    // The number is countSpawnIntrinsic3, which this spec leaves at 3.
    EXPECT_EQ(Events("ally_spawned").size(), 3u);
    EXPECT_EQ(Events("ally_spawned")[0]["by"], "hero");
    auto* attack = HeroPart<Wukong_Attack>();
    EXPECT_FALSE(attack->canCallIntrinsic3);
    driver.AdvanceSeconds(14.5);
    EXPECT_EQ(Events("ally_spawned").size(), 3u) << "no call within 15 s";
    // Brings the total to 16.5 s. The extra time past 15 s leaves room for the next attack, which
    // comes once a second and has to start the call.
    driver.AdvanceSeconds(2);
    EXPECT_EQ(Events("ally_spawned").size(), 6u);
}

TEST_F(WukongTest, AWarmFightWithCastsAndChangesAllocatesNothing) {
    WukongSpec spec;
    spec.timeEvolution = 3;
    spec.percentageIntrinsic1 = 20;
    spec.percentageIntrinsic2 = 20;
    spec.percentageIntrinsic3 = 20;
    SetUpWukong(spec);
    // Capture is switched off because recording events would itself allocate and spoil the count.
    EventLog::SetCapture(false);
    Foe({0.5f, 0.1f, 0}, 1e9f, 0, 10, 0.5f);
    auto round = [&] {
        // Tap() acts as soon as it is evaluated, so the charge count is tested first and the wait
        // ends on the first accepted tap.
        ASSERT_TRUE(driver.RunUntil([&] { return Charges()->count() > 0 && Tap(); }, 60 * 20));
        ASSERT_TRUE(driver.RunUntil([&] { return InGorillaForm(); }, 60 * 3));
        ASSERT_TRUE(driver.RunUntil([&] { return !InGorillaForm(); }, 60 * 10));
        // 16 s outlast the 15 s rest of the monkey call, so each round can include one.
        driver.AdvanceSeconds(16);
    };
    // Two rounds run uncounted, so that pools and buffers reach their working size. The third must
    // then manage with what they hold.
    round();
    round();
    AllocationCounter::Begin();
    round();
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
}

} // namespace
} // namespace lw::test
