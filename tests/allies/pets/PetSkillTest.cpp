/*
 * Checks when each pet's skill fires, what it does and what holds it back. A test sets up a pet
 * with its master, brings about the condition the skill waits for, and moves the clock to just
 * before and just after the expected moment. The pet_skill events tell that a skill fired, while
 * hp, gold, the buff count and the revival show its effect. The ring of the shaker is also spawned
 * alone, so that its hits and oars can be followed step by step.
 */
#include "PetTestSupport.h"

#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/pets/Angel_Action.h"
#include "allies/pets/ShakerCircle.h"
#include "allies/pets/ShakerOar.h"
#include "battle/state/GamePlay_Data.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>

namespace lw::test {
namespace {

class PetSkillTest : public PetTest {
protected:
    // Counts the skill events of all pets in the log, so tests with several cases compare against
    // a count taken earlier.
    size_t Skills() const { return Events("pet_skill").size(); }
    void KnockDownHero() { Hero()->GetComponent<Base_Healthy>()->KnockedDown(); }
    // The battle's counters, which the scene of these tests lacks otherwise.
    void AddBattleData() {
        CreateObject("BattleData")->AddComponent<GamePlay_Data>();
        // It takes the stage's start gold when it starts.
        driver.Step();
        // Has to follow the step above: the start gold would overwrite a zero set before it. Wave
        // 0 stands for a battle whose first wave has not been called.
        GamePlay_Data::SetMoney(0);
        GamePlay_Data::SetWaveCurrent(0);
    }
};

TEST_F(PetSkillTest, TheAngelGivesItsLifeAfterASecondToBringItsFallenMasterBack) {
    SetUpPet(PetID::angel);
    GameObject* angel = Pet();
    KnockDownHero();
    // The angel answers to a running revival countdown and not to the fall alone, so the test
    // makes sure there is one.
    ASSERT_TRUE(Slot()->rebornManager->counting());
    // Nothing may happen at 0.9 s, and the event must then come within 30 steps. That brackets the
    // wait of one second from both sides.
    driver.AdvanceSeconds(0.9);
    EXPECT_EQ(Skills(), 0u);
    ASSERT_TRUE(driver.RunUntil([&] { return Skills() > 0; }, 30));
    EXPECT_EQ(Events("pet_skill")[0]["pet"], "angel");
    EXPECT_EQ(Events("pet_skill")[0]["skill"], "revive");
    // The angel's life is spent at the moment of the skill event, before the ball has reached the
    // master.
    EXPECT_FALSE(angel->GetComponent<Base_Healthy>()->IsLife());
    // No death animation: the skill plays on.
    EXPECT_TRUE(PetPart<Angel_Action>()->action());
    // The ball reaches the master and the countdown of 10 s ends at once.
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 3));
    EXPECT_TRUE(Hero()->GetComponent<Base_Healthy>()->IsLife());
    // After its clip the angel leaves its grave, and comes back after its revive time.
    ASSERT_TRUE(driver.RunUntil([&] { return !angel->activeSelf(); }, 60 * 2));
    ASSERT_EQ(Events("pet_died").size(), 1u);
    ASSERT_TRUE(driver.RunUntil([&] { return angel->activeSelf(); }, 60 * 6));
    EXPECT_TRUE(angel->GetComponent<Base_Healthy>()->IsLife());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PetSkillTest, TheAngelStaysWhenItsMasterIsBackWithinTheSecondOrStartedNoCountdown) {
    struct Case {
        const char* name;
        bool knockDown;
    };
    // A revival by another hand within the second (a VIP benefit), and a fall
    // that starts no countdown (a form handing over, a hero without the ally death).
    for (const Case& c : {Case{"revived within the second", true}, Case{"down without a countdown", false}}) {
        SCOPED_TRACE(c.name);
        SetUpPet(PetID::angel);
        if (c.knockDown) {
            KnockDownHero();
            // Ends the countdown at once, well inside the angel's second, so the reason to act is
            // gone when its wait runs out.
            Slot()->rebornManager->SkipReborn();
        } else {
            // Writing hp directly goes past KnockedDown, so the master is down without a countdown
            // having begun.
            Hero()->GetComponent<Base_Healthy>()->hp = 0;
        }
        // Three times the angel's wait, long enough for a late or leftover trigger to show.
        driver.AdvanceSeconds(3);
        EXPECT_EQ(Skills(), 0u);
        EXPECT_TRUE(Pet()->activeSelf());
        EXPECT_TRUE(PetPart<Base_Healthy>()->IsLife());
    }
}

TEST_F(PetSkillTest, AnAngelSpentOnItsMasterGuardsHimAgainOnlyAfterItsOwnReturn) {
    SetUpPet(PetID::angel, {.timeReborn = 6});
    GameObject* angel = Pet();
    KnockDownHero();
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 4));
    ASSERT_TRUE(driver.RunUntil([&] { return !angel->activeSelf(); }, 60 * 2));
    // The angel's 6 s are measured from when it leaves the field. The master falls again right
    // after, while his guard is still away.
    double down = Time::time();
    KnockDownHero();
    ASSERT_TRUE(driver.RunUntil([&] { return Skills() > 1; }, 60 * 12));
    // Back after its 6 s, then its own 1 s wait.
    EXPECT_NEAR(Time::time() - down, 7, 0.2);
}

TEST_F(PetSkillTest, TheBoxerBuffsItsMasterEveryTwentyFiveToThirtySecondsAndNotWithItsBlows) {
    SetUpPet(PetID::boxer);
    ASSERT_TRUE(PetSettles());
    // Spawns the pet's state anew after it has settled, so that the boxer's wait starts at the
    // time noted on the next line and not during the walk.
    PetPart<ObjectInit>()->Init();
    double spawned = Time::time();
    GameObject* foe = Foe(PetPos() + Vector3{-0.8f, 0, 0}, 1e6);
    Hero_BuffDamage* buff = HeroPart<Hero_BuffDamage>();
    // Just under the shortest wait of 25 s. The foe has lost hp by then and the buff count is
    // still 0, which shows that blows do not bring the buff.
    driver.AdvanceSeconds(24.5);
    EXPECT_LT(Hp(foe), 1e6);
    EXPECT_EQ(buff->Count(), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return Skills() > 0; }, 60 * 7));
    double first = Time::time() - spawned;
    // The wait, then the cheer's event half-way through its 0.8 s.
    EXPECT_GE(first, 25);
    // The longest wait of 30 s plus 0.4 s, half of the 0.8 s cheer, makes 30.4 s. The other 0.2 s
    // is tolerance.
    EXPECT_LE(first, 30.6);
    EXPECT_EQ(Events("pet_skill")[0]["skill"], "buff");
    EXPECT_TRUE(buff->IsBuffDamage());
    driver.AdvanceSeconds(15.2);
    EXPECT_FALSE(buff->IsBuffDamage());
    ASSERT_TRUE(driver.RunUntil([&] { return Skills() > 1; }, 60 * 20));
    // Both skill events come the same 0.4 s into their cheer, so that delay cancels out and the
    // gap is the bare wait of 25 to 30 s.
    double gap = Time::time() - spawned - first;
    EXPECT_GE(gap, 25 - 0.1);
    EXPECT_LE(gap, 30 + 0.1);
}

TEST_F(PetSkillTest, TheServantEarnsGoldOnlyOnceTheFirstWaveIsCalledAndWhileAlive) {
    // A revive time of 60 s keeps the servant down for the whole of the last check, which watches
    // 30 s.
    std::unique_ptr<PetData> record = Record(PetID::servant, {.timeReborn = 60});
    DataAs<ServantData>(record.get())->timeGoldProduction = 10;
    DataAs<ServantData>(record.get())->goldProduction = 30;
    SetUpPet(PetID::servant, std::move(record));
    AddBattleData();
    // Four production periods of 10 s go by at wave 0 without any gold.
    driver.AdvanceSeconds(40);
    EXPECT_EQ(GamePlay_Data::Money(), 0);
    EXPECT_EQ(Skills(), 0u);

    GamePlay_Data::SetWaveCurrent(1);
    double called = Time::time();
    ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Data::Money() > 0; }, 60 * 12));
    // The wait, then the gold animation's event half-way through its 0.8 s.
    EXPECT_NEAR(Time::time() - called, 10.4, 0.1);
    // One payment of 30. The 40 s spent waiting earlier are not paid out afterwards.
    EXPECT_EQ(GamePlay_Data::Money(), 30);
    EXPECT_EQ(Events("pet_skill").back()["skill"], "gold");
    ASSERT_TRUE(driver.RunUntil([] { return GamePlay_Data::Money() > 30; }, 60 * 12));
    EXPECT_EQ(GamePlay_Data::Money(), 60);

    // The damage far exceeds the servant's hp. Three more periods then pass without adding to the
    // 60 gold.
    PetPart<Base_Healthy>()->TakeDamage(nullptr, Damager(1e6));
    driver.AdvanceSeconds(30);
    EXPECT_EQ(GamePlay_Data::Money(), 60);
}

TEST_F(PetSkillTest, TheChancePetsUseTheirSkillOnTheirTargetInsteadOfAnAttack) {
    struct Case {
        PetID pet;
        float percentage;
        bool skill;
    };
    for (const Case& c : {Case{PetID::ducky, 100, true}, Case{PetID::ducky, 0, false}, Case{PetID::shaker, 100, true},
                          Case{PetID::shaker, 0, false}}) {
        SCOPED_TRACE(std::string(EnumName(c.pet)) + " at " + std::to_string(int(c.percentage)) + " %");
        // One attack a minute means that a single decision, skill or blow, falls into the time
        // watched.
        std::unique_ptr<PetData> record = Record(c.pet, {.damage = 70, .timeAttack = 60});
        // DataAs gives null for a record of another kind, so one of these two blocks applies to
        // each case.
        if (DuckyData* ducky = DataAs<DuckyData>(record.get())) {
            ducky->percentageIntrinsic = c.percentage;
            ducky->timeBallIntrinsic = 3;
        }
        if (ShakerData* shaker = DataAs<ShakerData>(record.get())) {
            shaker->percentageIntrinsic = c.percentage;
            shaker->timeActionIntrinsic = 2.5f;
        }
        SetUpPet(c.pet, std::move(record));
        // The stand-alone counter is static and would otherwise carry the ball of an earlier case
        // into this one.
        TestSnowBall::count = 0;
        size_t before = Skills();
        ASSERT_TRUE(PetSettles());
        GameObject* foe = Foe(PetPos() + Vector3{-0.8f, 0, 0}, 1e6);
        // Either sign ends the wait, because the test snowball costs the foe no hp and a wait for
        // damage alone would run out.
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1e6 || TestSnowBall::count > 0; }, 60 * 4));
        driver.AdvanceSeconds(0.5);
        EXPECT_EQ(Skills() - before, c.skill ? 1u : 0u);
        if (c.pet == PetID::ducky) {
            EXPECT_EQ(TestSnowBall::count, c.skill ? 1 : 0);
            if (c.skill) {
                EXPECT_EQ(TestSnowBall::lastTarget.Get(), foe);
                // The layer is handed over as a bit mask. The life of 3 comes from
                // timeBallIntrinsic and the damage of 70 from the record.
                EXPECT_EQ(TestSnowBall::lastLayer, 1u << kFoeLayer);
                EXPECT_FLOAT_EQ(TestSnowBall::lastLife, 3);
                EXPECT_FLOAT_EQ(TestSnowBall::lastDamage, 70);
                // The roll took the place of the peck.
                EXPECT_FLOAT_EQ(Hp(foe), 1e6);
            }
        } else if (c.skill) {
            // The ring's first hit at once, another half a second later not yet.
            EXPECT_FLOAT_EQ(Hp(foe), 1e6 - 70);
        }
        if (!c.skill) {
            // With the chance at 0 the pet lands its plain blow of 70 and no skill event is
            // logged.
            EXPECT_FLOAT_EQ(Hp(foe), 1e6 - 70);
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(PetSkillTest, TheShakerRingHitsEverySecondForItsTimeWithSixOarsOnTheirOwnRadii) {
    // The bunny is here for the scene and the loaded templates. The ring itself is spawned
    // directly, without a shaker.
    SetUpPet(PetID::bunny);
    Vector3 at{4, 3, 3};
    GameObject* inside = Foe(at + Vector3{1, 0, 0});
    GameObject* outside = Foe(at + Vector3{2.5f, 0, 0});
    GameObject* o = ProjectileSources::Spawn("ShakerCircle_pet", at);
    ShakerCircle* ring = o->GetComponent<ShakerCircle>();
    // The damage has to be set before Action, which lands the first hit at once: the foe 1 unit
    // away drops from 1000 to 900 without a step of the clock.
    ring->damager = Damager(100);
    ring->Action(2.5f);
    EXPECT_FLOAT_EQ(Hp(inside), 900);
    ASSERT_EQ(ring->oars.size(), 6u);
    std::vector<float> starts;
    for (size_t i = 0; i < ring->oars.size(); ++i) {
        SCOPED_TRACE("oar " + std::to_string(i));
        const ShakerOar* oar = ring->oars[i].Get()->GetComponent<ShakerOar>();
        ASSERT_EQ(oar->points.size(), 180u);
        Vector3 p = oar->points[0] - at;
        // The oars follow ellipses flattened to 0.7 of their width. Dividing y by 0.7 turns the
        // ellipse back into a circle, whose radius must match OarRange for that index.
        EXPECT_NEAR(std::hypot(p.x, p.y / 0.7f), ShakerCircle::OarRange(int(i)), 1e-3);
        // The z offset equals the y offset all along, which ties an oar's depth to its height on
        // the field.
        EXPECT_NEAR(p.z, p.y, 1e-4);
        starts.push_back(std::atan2(p.y / 0.7f, p.x));
    }
    EXPECT_NEAR(ShakerCircle::OarRange(0), 0.32f, 1e-4);
    EXPECT_NEAR(ShakerCircle::OarRange(5), 1.3867f, 1e-3);
    // After sorting, equal start angles would lie side by side, so finding no equal neighbours
    // proves that the six oars start at different angles.
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(std::adjacent_find(starts.begin(), starts.end()), starts.end());
    // Kept now because the ring empties its list when it ends, while the oar still has to be seen
    // switched off.
    GameObject* first = ring->oars[0].Get();
    // Hits fall at 0, 1 and 2 s. The checks at 0.9, 1.1, 2.1 and 3.6 s read 900, 800, 700 and 700,
    // as the time of 2.5 s runs out before a hit at 3 s.
    driver.AdvanceSeconds(0.9);
    EXPECT_FLOAT_EQ(Hp(inside), 900);
    driver.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(Hp(inside), 800);
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Hp(inside), 700);
    driver.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(Hp(inside), 700);
    EXPECT_FLOAT_EQ(Hp(outside), 1000);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(ring->oars.empty());

    // The next ring comes from the same pool; its oars lap in 180 frames, whatever their length.
    GameObject* again = ProjectileSources::Spawn("ShakerCircle_pet", at);
    EXPECT_EQ(again, o);
    // The old ring pointer is still good because the pool returned the same object. 10 s is long
    // enough to outlast the lap measured below.
    ring->Action(10);
    GameObject* oar = ring->oars[0].Get();
    // One step puts the oar on its path before the start is noted. Another 180 steps, one for each
    // of its 180 points, must bring it back to the same place.
    driver.Step();
    Vector3 lapStart = oar->transform().position();
    driver.Step(180);
    EXPECT_NEAR(Vector3::Distance(oar->transform().position(), lapStart), 0, 1e-4);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
