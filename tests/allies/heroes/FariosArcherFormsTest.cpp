/*
 * Plays a hero of two forms through falls, hand-overs, bursts and volleys, and checks that hp,
 * charges and logged events stay right across the change. SetUpFarios installs the record, opens
 * intrinsics, starts the scene and puts the bear in the slot; BearFalls then leads to the form on
 * foot. Hero() gives whichever form is in play, so tests keep a pointer to a form when they must
 * tell whether the same object came back.
 */
#include "../HeroTestSupport.h"

#include "allies/heroes/fariosArcher/FariosArcher_Attack.h"
#include "allies/heroes/fariosArcher/FariosArcher_Life.h"
#include "battle/core/Base_Affect.h"
#include "data/FariosArcherDatabase.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

// FariosArcher's two shipped forms: the bear, whose fall hands over, and
// the archer on foot, who lives 40 s, both with the kit's attack and skill.
class FariosArcherFormsTest : public HeroTest {
protected:
    static constexpr const char* kBear = "Hero_fariosArcher";
    static constexpr const char* kFoot = "Hero_fariosArcher_onFoot";

    FariosArcherFormsTest() {
        // Projectile components are registered and the templates linked before a test's Install,
        // so that they are there when the hero and his arrows are made.
        RegisterProjectileComponents();
        for (const char* t : {kBear, kFoot, "ArrowFariosArcherSkill_fariosArcher", "ArrowHit_archer", "Arrow_archer"})
            assets().LinkFile(std::string("templates/") + t + ".json");
    }

    // Every intrinsic rolls 100 %, so `intrinsics` (those unlocked) alone
    // decide which play; the bleed's damage is too small to show in hp.
    void SetUpFarios(int stage = 2, std::initializer_list<int> intrinsics = {}, float range = 0.6f) {
        // The callback adds the hero's database to the loaded resources. It takes `range` by
        // value, so it doesn't depend on this call's argument staying alive.
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [range](ResourcesData& res) {
            std::unique_ptr<HeroDatabase> hero = KitDefinition(HeroID::fariosArcher, "fariosArcher");
            auto data = std::make_unique<FariosArcherData>();
            data->maxHp = 1000;
            data->speedMovement = 2;
            data->damage = 100;
            data->range = range;
            data->rangeExtent = 0.4f;
            data->timeAttack = 1;
            data->timeReborn = 10;
            // A charge is back 2 + 5 = 7 s after its use, the sum of this and the load time; the
            // hand-over test counts on that.
            data->timeMainSkill = 2;
            data->timeLoadMainSkill = 5;
            data->damageMainSkill = 50;
            data->percentageIntrinsic1 = 100;
            data->percentageIntrinsic2 = 100;
            data->percentageIntrinsic3 = 100;
            data->damageIntrinsic3 = 0.001f;
            hero->data = std::move(data);
            res.heroDatabases.push_back(std::move(hero));
        });
        // The database exists only after Install, and the unlocks must be in place before the hero
        // spawns.
        for (int i : intrinsics)
            ResourcesData::GetHeroDatabase(HeroID::fariosArcher)->UnlockIntrinsic(i);
        StartScene();
        ASSERT_TRUE(WalkIn());
        // Set before the hero is made, because his stats are worked out from the stage when he
        // initialises. The default of 2 keeps the plain values.
        GameSetup::stageSelect = stage;
        HeroTable::Instance()->Setup({HeroID::fariosArcher});
        driver.Step();
        ASSERT_EQ(Hero()->name, kBear);
    }
    // Casts the volley at `count` foes inside the skill's circle: each takes
    // exactly one roping arrow, and a foe just outside none.
    void Volley(int count) {
        const Vector3 point{2.5f, 0, 0};
        std::vector<GameObject*> foes;
        // Five columns from -0.4 to 0.4 and, for twenty foes, four rows from -0.3 to 0.3: the
        // farthest stands 0.5 from the point, well inside the circle.
        for (int i = 0; i < count; ++i)
            foes.push_back(Foe(point + Vector3{0.2f * float(i % 5) - 0.4f, 0.2f * float(i / 5) - 0.3f, 0}));
        GameObject* outside = Foe(point + Vector3{1.6f, 0, 0});
        ASSERT_TRUE(Slot()->UseSkill(point));
        EXPECT_EQ(Charges()->count(), 1);
        driver.AdvanceSeconds(2);
        for (GameObject* f : foes) {
            // The skill's damage is 50, so a second arrow would leave 900.
            EXPECT_FLOAT_EQ(Hp(f), 950) << "one arrow each";
            EXPECT_GT(f->GetComponent<Base_Affect>()->countRope, 0) << "roped";
        }
        EXPECT_FLOAT_EQ(Hp(outside), 1000);
    }
    // The on-foot form's attack at a foe `distance` away: at the clip's event
    // (0.2 s into strike, 0.3 s into shoot) the foe takes the hero hit x 3,
    // or an arrow leaves for it.
    void Strike(float distance, bool melee) {
        SetUpFarios();
        ASSERT_TRUE(BearFalls());
        auto* attack = HeroPart<FariosArcher_Attack>();
        ASSERT_NE(attack, nullptr);
        GameObject* foe = Foe(HeroPos() + Vector3{distance, 0, 0}, 1e6f);
        // Target and attack are given by hand, so the clip starts now and not when his own loop
        // gets to it.
        attack->target(foe);
        attack->Attack(foe);
        // Just past the later of the two events, at 0.3 s, so an arrow has left but is still in
        // the air.
        driver.AdvanceSeconds(0.32);
        GameObject* arrows = ProjectileSources::Get("Arrow_archer");
        // Without a pool for the arrow none can be flying, which counts as zero.
        size_t flying = arrows ? PoolingManager::Instance()->CountActive(arrows) : 0;
        EXPECT_EQ(Hp(foe) == 1e6f - 300, melee) << "the melee strike, x 3";
        EXPECT_EQ(flying > 0, !melee) << "an arrow in flight";
    }
    void KnockDown() { Hero()->GetComponent<Base_Healthy>()->KnockedDown(); }
    // Knocks the bear down and waits for the on-foot form (bounded).
    bool BearFalls() {
        KnockDown();
        // Hero() may be null during the change, so it is tested before its name is read.
        return driver.RunUntil([this] { return Hero() && Hero()->name == kFoot; }, 60 * 3);
    }
};

TEST_F(FariosArcherFormsTest, TheFallenBearHandsOverOnFootWhereItLayWithTheChargesRunningOn) {
    SetUpFarios();
    Slot()->OnSkillUsed(2);
    // The fall takes time of its own, so the wait below is reckoned from this moment and not from
    // the hand-over.
    double used = Time::time();
    Vector3 at = HeroPos();
    ASSERT_TRUE(BearFalls());
    EXPECT_TRUE(Events("hero_died").empty()) << "the bear's fall is no death";
    EXPECT_FALSE(Slot()->down());
    EXPECT_NEAR(HeroPos().x, at.x, 1e-4);
    EXPECT_FLOAT_EQ(Hp(Hero()), 1000);
    EXPECT_EQ(Charges()->count(), 1) << "a spent charge stays spent";
    // Stops 6.8 s after the use, when the charge must still be missing; another 0.4 s passes the 7
    // s mark.
    driver.AdvanceSeconds(used + 7 - Time::time() - 0.2);
    EXPECT_EQ(Charges()->count(), 1);
    driver.AdvanceSeconds(0.4);
    EXPECT_EQ(Charges()->count(), 2) << "and its reload runs on through the hand-over";
}

TEST_F(FariosArcherFormsTest, ABearWithoutItsSlotStaysDown) {
    SetUpFarios();
    GameObject* bear = Hero();
    size_t made = Slot()->heroCache.size();
    // With the link to the slot cut, the bear has nobody to hand over to. The slot's cache is
    // measured beforehand to show that it didn't grow.
    bear->GetComponent<Hero_Data>()->heroUI(nullptr);
    KnockDown();
    driver.AdvanceSeconds(3);
    EXPECT_EQ(Hero(), bear);
    EXPECT_EQ(Slot()->heroCache.size(), made) << "no on-foot form was made";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FariosArcherFormsTest, OnFootItLives40SecondsThenTheBearComesBackWhole) {
    SetUpFarios();
    GameObject* bear = Hero();
    ASSERT_TRUE(BearFalls());
    GameObject* foot = Hero();
    // Wounded on purpose: full hp after the return then belongs to the restored bear and isn't
    // carried over from this form.
    foot->GetComponent<Base_Healthy>()->SetCurrentHp(200);
    // 39.8 s is just short of the 40 s life; the next 0.4 s goes past it.
    driver.AdvanceSeconds(39.8);
    EXPECT_EQ(Hero(), foot);
    driver.AdvanceSeconds(0.4);
    // The same object returns, not a new copy of the bear.
    EXPECT_EQ(Hero(), bear);
    EXPECT_FLOAT_EQ(Hp(bear), 1000);
    EXPECT_EQ(Events("hero_spawned").back()["form"], kBear);
}

TEST_F(FariosArcherFormsTest, OnFootKnockedDownAt39SecondsTheSlotRevivesTheBear) {
    SetUpFarios();
    GameObject* bear = Hero();
    ASSERT_TRUE(BearFalls());
    driver.AdvanceSeconds(39);
    size_t spawns = Events("hero_spawned").size();
    KnockDown();
    // Unlike the bear's, this form's fall is logged as a death at once.
    ASSERT_EQ(Events("hero_died").size(), 1u);
    // 39 + 5 = 44 s, past the end of the 40 s life, so a return timer still running would show up
    // as another spawn.
    driver.AdvanceSeconds(5);
    EXPECT_EQ(Events("hero_spawned").size(), spawns) << "no bear return while down";
    // The revival takes the 10 s set in the record; the bound is twice that.
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 20));
    EXPECT_EQ(Hero(), bear);
}

TEST_F(FariosArcherFormsTest, TwentyTargetsInTheCircleTakeOneRopingArrowEach) {
    SetUpFarios();
    Volley(20);
}

TEST_F(FariosArcherFormsTest, ThreeTargetsTakeOneArrowEachAndTheRestFallHarmlessly) {
    SetUpFarios();
    Volley(3);
}

TEST_F(FariosArcherFormsTest, OnFootAFoeCloserThanOneTakesATripleStrike) {
    Strike(0.99f, true);
}

TEST_F(FariosArcherFormsTest, OnFootAFoeAtOneTakesAnArrow) {
    Strike(1.0f, false);
}

// A far attack's burst, counted from its first hit to just before the next
// attack's: five arrows 0.1 s apart on the first intrinsic, each its own
// headshot and bleed.
TEST_F(FariosArcherFormsTest, AFarAttackLoosesABurstWhoseArrowsRollTheirIntrinsicsEach) {
    struct Case {
        std::initializer_list<int> unlock;
        float damage;
        bool bleeds;
    };
    // Unlocks are stored, so each case opens one more.
    for (const Case& c : {Case{{}, 100, false}, Case{{3}, 100, true}, Case{{2}, 200, true}, Case{{1}, 1000, true}}) {
        SCOPED_TRACE(c.damage);
        // With a range of 3 the foe at 2 is within reach, yet too far for a close strike.
        SetUpFarios(2, c.unlock, 3);
        GameObject* foe = Foe(HeroPos() + Vector3{2, 0, 0}, 1e6f);
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1e6f; }, 60 * 3));
        // Five arrows spread over 0.4 s after the first, and the next attack is due after about 1
        // s, so 0.7 s takes in one whole burst.
        driver.AdvanceSeconds(0.7);
        // 100 for a plain arrow, 200 with the headshot, 5 x 200 = 1000 with the burst as well.
        EXPECT_FLOAT_EQ(1e6f - Hp(foe), c.damage);
        EXPECT_EQ(foe->GetComponent<Base_Affect>()->IsBleed(), c.bleeds);
    }
}

TEST_F(FariosArcherFormsTest, StageThreeOfTheNormalModeDoublesHpAndDamageAndHalvesTheSkillTime) {
    SetUpFarios();
    struct Case {
        GameMode mode;
        int stage;
        float hp;
        float damage;
        float timeMainSkill;
    };
    for (const Case& c : {Case{GameMode::normal, 3, 2000, 200, 1}, Case{GameMode::normal, 2, 1000, 100, 2},
                          Case{GameMode::tournament, 3, 1000, 100, 2}}) {
        SCOPED_TRACE(c.stage);
        GameSetup::gameMode = c.mode;
        GameSetup::stageSelect = c.stage;
        // The same hero is initialised again for each case. Coming back from 2000 hp to 1000 shows
        // that the doubling starts from the base record and doesn't pile up.
        Hero()->GetComponent<ObjectInit>()->Init();
        const HeroData* h = HeroPart<Hero_Data>()->hero();
        EXPECT_FLOAT_EQ(h->maxHp, c.hp);
        EXPECT_FLOAT_EQ(Hp(Hero()), c.hp);
        EXPECT_FLOAT_EQ(h->damage, c.damage);
        EXPECT_FLOAT_EQ(h->timeMainSkill, c.timeMainSkill);
    }
    // The mode is shared state that outlives the fixture, so it is put back for later tests.
    GameSetup::gameMode = GameMode::normal;
}

// Volleys, bursts with every intrinsic, the bear's fall and its return.
TEST_F(FariosArcherFormsTest, AWarmFightWithVolleysBurstsAndHandOversAllocatesNothing) {
    SetUpFarios(2, {1, 2, 3}, 3);
    GameObject* foe = Foe(HeroPos() + Vector3{2, 0, 0}, 1e9f);
    auto round = [&] {
        // A charge may still be loading from the round before, and a use without one would fail.
        ASSERT_TRUE(driver.RunUntil([&] { return Charges()->count() > 0; }, 60 * 10));
        ASSERT_TRUE(Slot()->UseSkill(foe->transform().position()));
        driver.AdvanceSeconds(2);
        KnockDown();
        ASSERT_TRUE(driver.RunUntil([this] { return Hero() && Hero()->name == kFoot; }, 60 * 3));
        driver.AdvanceSeconds(6);
        // Six of the form's 40 s have passed, so the bear is due in about 34 s, within the bound.
        ASSERT_TRUE(driver.RunUntil([this] { return Hero() && Hero()->name == kBear; }, 60 * 40));
        driver.AdvanceSeconds(2);
    };
    EXPECT_TRUE(WarmRoundAllocatesNothing(round));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
