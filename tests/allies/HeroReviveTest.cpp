/*
 * Drives a hero in a real scene through death and return, and checks what the player sees around
 * it: the grave, the countdown, the hp bar and the covers of locked slots. HeroReviveTest installs
 * Andor, waits for his first walk to end and knocks him down directly; from there the tests step
 * game time and read the slot, the body and the captured hero_died and hero_revived events. Event
 * counts are compared with an earlier count or cleared between cases, because several deaths can
 * share one log. HeroLockedTest needs only the stage progress and the built HUD.
 */
#include "HeroTestSupport.h"

#include "allies/Ally_Destroy.h"
#include "battle/hud/HeroLockedUI.h"
#include "battle/hud/HeroUI_Blood.h"

namespace lw::test {
namespace {

class HeroReviveTest : public HeroTest {
protected:
    // The order matters: the scene builder looks the map up in the installed registry, and the
    // walk can only end once the scene has a hero. Tests then start with the hero at its point (0,
    // 0).
    void SetUpHero(const AndorSpec& spec = {}) {
        Install(spec);
        StartScene();
        ASSERT_TRUE(WalkIn());
    }
    void KnockDown() { Hero()->GetComponent<Base_Healthy>()->KnockedDown(); }
    // Seconds from now until the slot brings its hero back (bounded).
    double TimeToRevive() {
        // Counting first keeps an earlier revival in the same test out of the result. Call this
        // right after the death: a revival already logged would not end the wait, and the result
        // would be -1, which is outside the tolerance of each expected time, 0 included.
        size_t before = Events("hero_revived").size();
        double start = Time::time();
        if (!driver.RunUntil([&] { return Events("hero_revived").size() > before; }, 60 * 40))
            return -1;
        return Time::time() - start;
    }
};

TEST_F(HeroReviveTest, AFallenHeroLiesCountsDownAndComesBackWhereItFell) {
    SetUpHero();
    Hero()->GetComponent<IMovement>()->SetDestination({1.5f, -1, 0}, nullptr, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return !HeroPart<Ally_Motor>()->forceMoving; }));
    // Kept to show below that the same object comes back, not a new one.
    GameObject* body = Hero();
    KnockDown();
    ASSERT_EQ(Events("hero_died").size(), 1u);
    EXPECT_EQ(Events("hero_died")[0]["timeReborn"], 10.0);
    EXPECT_TRUE(Slot()->down());
    EXPECT_EQ(Charges()->count(), 0);
    EXPECT_FALSE(Charges()->running());
    GameObject* grave = Slot()->ripDie.Get();
    ASSERT_NE(grave, nullptr);
    EXPECT_TRUE(grave->activeSelf());
    EXPECT_NEAR(grave->transform().position().y, -1.1f, 1e-3);
    EXPECT_FALSE(Slot()->UseSkill({2, 0, 0}));
    // The body lies for its death animation (0.8 s) + 3 s, then fades over 1 s.
    driver.AdvanceSeconds(4.5);
    EXPECT_TRUE(body->activeSelf());
    // The body's times add up to 4.8 s, so the checks at 4.5 s and 5.0 s stand on either side of
    // its end.
    driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(body->activeSelf());

    double left = TimeToRevive();
    EXPECT_NEAR(left, 10 - 5, 0.1);
    ASSERT_EQ(Hero(), body);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FLOAT_EQ(Hp(body), 1000);
    EXPECT_NEAR(HeroPos().x, 1.5f, 1e-3);
    EXPECT_NEAR(HeroPos().y, -1, 1e-3);
    EXPECT_EQ(Charges()->count(), 2);
    EXPECT_FALSE(grave->activeSelf());
    EXPECT_EQ(Slot()->ripDie.Get(), nullptr);
    EXPECT_FALSE(Slot()->down());
    // One object per template for the whole battle.
    EXPECT_EQ(Slot()->heroCache.size(), 1u);
}

TEST_F(HeroReviveTest, RevivalTimesWithAndWithoutTheVipBenefits) {
    struct Case {
        const char* name;
        int vip;
        float equipment;
        double first;
        double second;
    };
    // VIP 3 takes 4 s off; VIP 6 also revives at once, once per hero per
    // battle; the equipment's reduction has no floor in the stats, but the
    // countdown does not run backwards.
    for (const Case& c : {Case{"no VIP", 0, 0, 10, 10}, Case{"VIP 3", 3, 0, 6, 6}, Case{"VIP 6", 6, 0, 0, 6},
                          Case{"equipment past zero", 0, 12, 10, 0}}) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case, so that the VIP level of the one before does not carry
        // over.
        SetPrefs(MakeMemoryPrefStore());
        GameDatas::SetPlayerLevel(c.vip);
        SetUpHero();
        // Set on the live hero, so it has to follow SetUpHero. The first death still takes the
        // full 10 s; after that revival the stats hold 10 - 12 = -2 and the second wait is 0.
        HeroPart<Hero_Data>()->abilities.decreaseTimeRevivalHero = c.equipment;
        KnockDown();
        EXPECT_NEAR(TimeToRevive(), c.first, 0.1);
        if (c.equipment > 0) {
            EXPECT_FLOAT_EQ(HeroPart<Hero_Data>()->hero()->timeReborn, 10 - c.equipment);
        }
        KnockDown();
        // For VIP 6 the free revival is spent by now, which leaves 10 - 4 = 6 s.
        EXPECT_NEAR(TimeToRevive(), c.second, 0.1);
        EXPECT_EQ(Events("hero_died").size(), 2u);
        // Without this the next case would count these two deaths as its own.
        EventLog::ClearCaptured();
    }
}

TEST_F(HeroReviveTest, AnEnemyThatKillsItsHolderWalksOn) {
    SetUpHero();
    // Strikes of 400 take the hero from 1000 to 600, to 200 and then down, hence at least three.
    // With 100000 hp the foe outlasts Andor's blows of 100.
    GameObject* foe = Foe({1.0f, 0.3f, 0}, 100000, 1, 400, 0.5f);
    ASSERT_TRUE(driver.RunUntil([&] { return Events("hero_died").size() == 1; }, 60 * 5));
    EXPECT_GE(foe->GetComponent<TestFoe>()->strikes, 3);
    EXPECT_FALSE(Held(foe));
    float x = foe->transform().position().x;
    driver.AdvanceSeconds(0.5);
    EXPECT_LT(foe->transform().position().x, x);
}

TEST_F(HeroReviveTest, ThePortraitFollowsTheHerosHp) {
    SetUpHero();
    HeroUI_Blood* blood = Slot()->blood.Get();
    Image* bar = blood->bloodBar.Get();
    GameObject* sos = blood->sos.Get();
    Base_Healthy* health = Hero()->GetComponent<Base_Healthy>();
    struct Case {
        float hp;
        float fill;
        bool sos;
        bool shown;
    };
    for (const Case& c : {Case{1000, 1, false, true}, Case{400, 0.4f, false, true}, Case{100, 0.1f, true, true},
                          Case{0, 0, false, false}}) {
        SCOPED_TRACE(c.hp);
        health->SetCurrentHp(c.hp);
        EXPECT_NEAR(bar->fillAmount, c.fill, 1e-4);
        EXPECT_EQ(sos->activeSelf(), c.sos);
        EXPECT_EQ(blood->gameObject()->activeSelf(), c.shown) << "the bar with its frame";
    }
    health->SetCurrentHp(1000);
    KnockDown();
    // While down the portrait is grey and the countdown fill runs.
    HeroUI_Reborn* reborn = Slot()->rebornManager.Get();
    driver.AdvanceSeconds(5);
    EXPECT_FLOAT_EQ(reborn->icon.Get()->GetFloat("_EffectAmount"), 1);
    EXPECT_NEAR(reborn->load.Get()->fillAmount, 0.5f, 0.02f);
    // Called only to step to the revival; the time itself is not checked here.
    TimeToRevive();
    EXPECT_FLOAT_EQ(reborn->icon.Get()->GetFloat("_EffectAmount"), 0);
    EXPECT_FLOAT_EQ(reborn->load.Get()->fillAmount, 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
}

TEST_F(HeroReviveTest, RegeneratesTwoPercentASecondFiveSecondsAfterItsLastHit) {
    SetUpHero();
    Base_Healthy* health = Hero()->GetComponent<Base_Healthy>();
    health->TakeDamage(nullptr, Damager(500));
    ASSERT_FLOAT_EQ(health->currentHp(), 500);
    // Two percent of 1000 is 20 hp a tick. With the hit at 0 s the ticks fall at 5 s (520) and 6 s
    // (540), and the checks at 4.9, 5.1 and 6.1 s keep 0.1 s clear of them.
    driver.AdvanceSeconds(4.9);
    EXPECT_FLOAT_EQ(health->currentHp(), 500);
    driver.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(health->currentHp(), 520);
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(health->currentHp(), 540);
    // A hit moves the next tick 5 s on.
    driver.AdvanceSeconds(0.4);
    // This lands at about 6.5 s and takes 540 to 500. The tick that was due at 7 s must not come;
    // the next is due at about 11.5 s, between the last two checks.
    health->TakeDamage(nullptr, Damager(40));
    driver.AdvanceSeconds(4.8);
    EXPECT_FLOAT_EQ(health->currentHp(), 500);
    driver.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(health->currentHp(), 520);
}

} // namespace
} // namespace lw::test

namespace lw::test {
namespace {

class HeroLockedTest : public HeroTest {};

TEST_F(HeroLockedTest, EachCoverShowsWhileTheStageOfItsOwnSlotIsAhead) {
    const std::vector<int>& stages = GameDatas::stagesRequireUnlockHeroSlot();
    // The indexing below relies on three entries, one for each slot.
    ASSERT_EQ(stages.size(), 3u);
    // Between the second and the third slot's stage: only the third is covered.
    GameDatas::SetStageCurrent(stages[1]);
    Install();
    StartScene();
    struct Case {
        int slot;
        bool covered;
    };
    // A cover shows only while its stage is above the current one, so slot 2, whose stage is just
    // reached, is open. Slot 3 compares the two stages because equal ones would leave it open as
    // well.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, stages[2] > stages[1]}}) {
        GameObject* cover = driver.Find("GamePlay/HUD/HeroHud/Locked" + std::to_string(c.slot));
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->activeSelf(), c.covered) << c.slot;
        EXPECT_EQ(cover->GetComponent<HeroLockedUI>()->stageRequire, stages[size_t(c.slot - 1)]);
    }
}

} // namespace
} // namespace lw::test
