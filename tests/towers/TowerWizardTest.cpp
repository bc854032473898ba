/*
 * Builds a real wizard tower on one point and checks its ball attack, skills, burn circle, heal
 * ring, stack buff and ghost caster by the health, timers, live shots and logged actions they
 * leave behind. Most tests silence the tower's own loop first, then call the attack parts by hand
 * and advance the driver just short of or just past a deadline. The action log keeps growing
 * through a test, so tests that loop over cases compare it with a count taken earlier. Where a
 * loop builds a new tower per case, it must switch off the old units and clear the point before
 * the next build.
 */
#include "towers/WizardTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/IChicken.h"
#include "battle/core/IHypnosis.h"
#include "shell/TargetMove.h"
#include "towers/TowerWizard_Ability.h"
#include "towers/TowerWizard_BurnCircle.h"
#include "towers/TowerWizard_GhostAction.h"
#include "towers/TowerWizard_HealAction.h"
#include "towers/projectiles/WizardBall.h"

#include <algorithm>

namespace lw::test {
namespace {

// What the ghost caster's spells leave on a target.
class SpellTaken final : public Component, public IHypnosis, public IChicken {
public:
    // Both fields keep the last duration handed over and never count down, so IsHypnosis stays
    // true after one cast with a positive time.
    float hypnosis = 0;
    float chicken = 0;
    void Hypnosis(float time) override { hypnosis = time; }
    bool IsHypnosis() const override { return hypnosis > 0; }
    uint32_t LayerTarget() const override { return 0; }
    void ToChicken(float time) override { chicken = time; }
};

class TowerWizardTest : public WizardTest {
protected:
    // Balls that crawl, so that every ball of a cast is still in flight when counted.
    static void SlowBalls() {
        // This changes the source that balls are made from, so call it before the cast. A failed
        // assertion here leaves only this helper; the test itself runs on.
        GameObject* source = ProjectileSources::Get("WizardBall_wizard");
        ASSERT_NE(source, nullptr);
        source->GetComponent<TargetMove>()->speed = 0.01f;
    }
    // A tower whose own attack loop casts nothing (its point reads as
    // deactivated), so that casts are made by hand.
    Tower* QuietWizard(TowerLevel level = {1, 0, 0}) {
        Tower* tower = BuildWizard(level);
        // The build has already run one frame by now. Anything the tower starts on that frame has
        // started before the point goes quiet.
        point->deactivate = true;
        return tower;
    }
};

TEST_F(TowerWizardTest, ABuiltWizardCastsHomingBallsThatHitAndBurnItsTarget) {
    Tower* tower = BuildWizard();
    ASSERT_NE(tower, nullptr);
    GameObject* enemy = Enemy({-3, -1});
    const float start = Hp(enemy);
    ASSERT_TRUE(driver.RunUntil([&] { return Hp(enemy) < start; }, 300));
    // The burn's first tick is not counted on the frame of the hit, so one more frame is run
    // before the sum of 110 is checked.
    driver.Step();
    EXPECT_FLOAT_EQ(start - Hp(enemy), 100 + 10) << "the ball's hit and the first burn tick";
    EXPECT_TRUE(enemy->GetComponent<Base_Affect>()->IsBurn());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerWizardTest, ACastSendsOneBallPerTargetUpToSpreadHalfASecondApart) {
    struct Case {
        int targets;
        int spread;
        size_t balls;
    };
    // The expected count is the smaller of targets and spread: 2 of 3 gives 2, 5 capped at 3 gives
    // 3, 3 capped at 1 gives 1.
    for (Case c : {Case{2, 3, 2}, Case{5, 3, 3}, Case{3, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.targets << " targets, spread " << c.spread);
        Tower* tower = QuietWizard();
        ASSERT_NE(tower, nullptr);
        SlowBalls();
        std::vector<GameObject*> enemies;
        for (int i = 0; i < c.targets; ++i)
            enemies.push_back(Enemy({-4.5f + 0.4f * float(i), -1}));
        TowerWizard_Attack* element = ElementOf(tower);
        ASSERT_NE(element, nullptr);
        element->spread = c.spread;
        TrackEntry entry;
        // Raising the attack event by hand stands in for the skeleton reaching it, so the cast
        // starts at a known moment.
        element->OnEvent(entry, SkeletonEvent{element->eventAttack});
        EXPECT_EQ(Flying("WizardBall_wizard"), 1u) << "the first ball leaves at the event";
        // Balls are due at 0, 0.5 and 1.0 s. The checks fall at 0.45 s (still one), 0.55 s (two,
        // if the case allows two) and 2.05 s, late enough for a fourth or fifth ball to show up if
        // the cap failed.
        driver.AdvanceSeconds(0.45);
        EXPECT_EQ(Flying("WizardBall_wizard"), 1u);
        driver.AdvanceSeconds(0.1);
        EXPECT_EQ(Flying("WizardBall_wizard"), std::min<size_t>(2, c.balls));
        driver.AdvanceSeconds(1.5);
        EXPECT_EQ(Flying("WizardBall_wizard"), c.balls);
        std::vector<GameObject*> aimed;
        for (WizardBall* ball : Shots<WizardBall>("WizardBall_wizard")) {
            EXPECT_FLOAT_EQ(ball->damager.damage, 100);
            EXPECT_FLOAT_EQ(ball->damageBurn, 10);
            // 256 is 1 << 8, the mask of kWizardEnemyLayer.
            EXPECT_EQ(ball->layerOpponent, 256u);
            // A slowed ball would otherwise still be in flight and be counted in the next case.
            ball->gameObject()->SetActive(false);
        }
        for (GameObject* e : enemies)
            e->SetActive(false);
        point->Clear();
        driver.Step();
    }
}

TEST_F(TowerWizardTest, SkillOneLeavesLavaForTheTimesOfTheSkillsBought) {
    Tower* tower = QuietWizard();
    ASSERT_NE(tower, nullptr);
    SlowBalls();
    Enemy({-3.5f, -1});
    TowerWizard_Attack* element = ElementOf(tower);
    // A chance of 100 takes the luck out, so the number of skills alone decides whether there is
    // lava.
    Wizard().percentageAbility1 = 100;
    Wizard().timeAbility1 = 3;
    Wizard().timeAbility2 = 2;
    Wizard().timeAbility3 = 4;
    Wizard().damageAbility1 = 70;
    struct Case {
        int skills;
        bool lava;
        float time;
    };
    // Each further skill adds its own time: 3, then 3 + 2 = 5, then 3 + 2 + 4 = 9. With no skill
    // the time still reads 3, but lava is off.
    for (Case c : {Case{0, false, 3}, Case{1, true, 3}, Case{2, true, 5}, Case{3, true, 9}}) {
        SCOPED_TRACE(c.skills);
        Wizard().SetSkillLevel(c.skills);
        // The level is set on the kind, while the tower is already built, so it has to refresh
        // before the cast to take the change.
        tower->RefreshSkillLevel();
        TrackEntry entry;
        element->OnEvent(entry, SkeletonEvent{element->eventAttack});
        std::vector<WizardBall*> balls = Shots<WizardBall>("WizardBall_wizard");
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_EQ(balls[0]->lavaAbilityData.enabled, c.lava);
        EXPECT_FLOAT_EQ(balls[0]->lavaAbilityData.damage, 70);
        EXPECT_FLOAT_EQ(balls[0]->lavaAbilityData.time, c.time);
        balls[0]->gameObject()->SetActive(false);
    }
}

TEST_F(TowerWizardTest, TheBurnCircleTicksOnceASecondAndASecondSuccessOnlyChangesItsHit) {
    struct Case {
        float time;
        int ticks;
    };
    // Ticks fall at 0, 1 and 2 s, so 2.5 s gives three like 3 s does: the end itself brings no
    // tick. One second gives only the immediate one.
    for (Case c : {Case{3, 3}, Case{2.5f, 3}, Case{1, 1}}) {
        SCOPED_TRACE(c.time);
        Tower* tower = QuietWizard();
        ASSERT_NE(tower, nullptr);
        GameObject* enemy = Enemy({-4, -1});
        GameObject* far = Enemy({-4, -2.6f});
        auto* circle = tower->gameObject()->GetComponent<TowerWizard_BurnCircle>();
        ASSERT_NE(circle, nullptr);
        const size_t logged = Actions("burnCircle");
        circle->damager = Damager(10);
        // Attack deals its first tick inside the call, so the damager must be set before it.
        circle->Attack(c.time);
        EXPECT_TRUE(circle->burning());
        EXPECT_FLOAT_EQ(Hp(enemy), 1e6f - 10) << "the first tick at once";
        driver.AdvanceSeconds(0.5);
        circle->damager = Damager(20);
        circle->Attack(10);
        // Together with the half second above this ends 0.05 s after the last whole second. For
        // three ticks the loss is 10 + 20 + 20 = 50; for one tick the new hit of 20 never lands.
        driver.AdvanceSeconds(double(c.ticks) - 0.5 + 0.05);
        EXPECT_FLOAT_EQ(Hp(enemy), 1e6f - 10 - 20 * float(c.ticks - 1))
            << "the later ticks take the new hit, and the circle keeps its first time";
        EXPECT_FALSE(circle->burning());
        EXPECT_FLOAT_EQ(Hp(far), 1e6f) << "only within 2 of the point";
        EXPECT_EQ(Actions("burnCircle"), logged + 1);
        enemy->SetActive(false);
        far->SetActive(false);
        point->Clear();
        driver.Step();
    }
}

TEST_F(TowerWizardTest, SkillFourLightsTheCircleWithTheTowersHitOnACast) {
    Tower* tower = QuietWizard();
    ASSERT_NE(tower, nullptr);
    Wizard().SetSkillLevel(4);
    Wizard().percentageAbility4 = 100;
    Wizard().timeAbility4 = 2;
    tower->RefreshSkillLevel();
    GameObject* enemy = Enemy({-4, -1});
    // The circle is lit within Attack itself: no frame runs and no skeleton event is raised before
    // the checks below.
    ElementOf(tower)->Attack(enemy);
    auto* circle = tower->gameObject()->GetComponent<TowerWizard_BurnCircle>();
    EXPECT_TRUE(circle->burning());
    EXPECT_FLOAT_EQ(circle->damager.damage, 100);
    driver.AdvanceSeconds(2.05);
    EXPECT_FALSE(circle->burning());
}

TEST_F(TowerWizardTest, TheHealRingHealsHurtAlliesAndHurtsEnemiesOnlyAtTheLastNode) {
    Tower* tower = QuietWizard({4, 2, 1});
    ASSERT_NE(tower, nullptr);
    GameObject* hurt = Ally({-3.5f, -0.5f});
    GameObject* full = Ally({-4.5f, -0.5f});
    GameObject* dead = Ally({-4, 0.5f});
    GameObject* away = Ally({-4, -3});
    GameObject* enemy = Enemy({-3, 0.3f});
    // Health is lowered directly to leave room for healing; the maximum stays 1000, so each round
    // of 50 shows in full.
    hurt->GetComponent<Base_Healthy>()->hp = 500;
    dead->GetComponent<Base_Healthy>()->TakeDamage(nullptr, Damager(5000));
    ASSERT_FALSE(dead->GetComponent<Base_Healthy>()->IsLife());
    away->GetComponent<Base_Healthy>()->hp = 500;
    // The ring's loop began during the build, before these units existed. Setting the same level
    // again starts it afresh, so a round falls on the next frame instead of up to 2 s later.
    ASSERT_TRUE(tower->tower_Data->SetLevel({4, 2, 1})) << "a level change restarts the ring's loop";
    driver.Step();
    EXPECT_FLOAT_EQ(Hp(hurt), 550);
    EXPECT_FLOAT_EQ(Hp(full), 1000) << "a full ally is not healed";
    EXPECT_FLOAT_EQ(Hp(dead), 0) << "a dead ally is not healed";
    EXPECT_FLOAT_EQ(Hp(away), 500) << "only within rangeHeal";
    EXPECT_FLOAT_EQ(Hp(enemy), 1e6f) << "before the last node the ring only heals";
    EXPECT_EQ(Actions("heal"), 1u);
    driver.AdvanceSeconds(2.05);
    EXPECT_FLOAT_EQ(Hp(hurt), 600) << "every timeHealAction seconds";

    // This level change restarts the loop too, so one frame brings both the third heal, 600 to
    // 650, and the first 40 of damage.
    ASSERT_TRUE(tower->tower_Data->SetLevel({4, 2, 2}));
    driver.Step();
    EXPECT_FLOAT_EQ(Hp(enemy), 1e6f - 40) << "the last node hurts enemies in the ring";
    EXPECT_FLOAT_EQ(Hp(hurt), 650);
    PoolingManager* pool = PoolingManager::Instance();
    EXPECT_EQ(pool->CountActive(ProjectileSources::Get(TowerWizard_HealAction::kHitEffect)), 1u);

    GameObject* ring = point->gameObject()->Find("HealCircle_wizard");
    ASSERT_NE(ring, nullptr) << "the ring lies under the point";
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FLOAT_EQ(ring->transform().localScale().x, 2) << "scaled to rangeHeal";
    // The ring hangs under the point and not under the tower, so it can still be read after the
    // tower is gone.
    point->Clear();
    EXPECT_FALSE(ring->activeSelf()) << "hidden when the tower leaves";
}

TEST_F(TowerWizardTest, TheStackBuffAddsOneToTheSpeedForEightSecondsAndTakesExactlyOneAway) {
    ASSERT_NE(point->Build(Wizard()), nullptr);
    point->ability.xSpeed = 1.5f; // another bonus on the point
    // A second build on the occupied point stacks another wizard on the first, and the upper one
    // carries the buff.
    Tower* upper = point->Build(Wizard());
    ASSERT_NE(upper, nullptr);
    driver.Step();
    auto* buff = upper->gameObject()->GetComponent<TowerWizard_Ability>();
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(buff->activate);
    EXPECT_FLOAT_EQ(point->ability.xSpeed, 2.5f);
    EXPECT_EQ(Actions("speedBuff"), 1u);
    PoolingManager* pool = PoolingManager::Instance();
    EXPECT_EQ(pool->CountActive(pool->FindSource("SpeedTowerPop")), 1u);
    ASSERT_NE(buff->buffsEff.Get(), nullptr);
    EXPECT_EQ(buff->buffsEff->parent(), point->gameObject()) << "the buff shows under the point";
    driver.AdvanceSeconds(8.05);
    EXPECT_FALSE(buff->activate);
    // Coming back to 1.5 shows that the buff subtracts its own 1; a reset to the base speed would
    // give 1 and lose the other bonus.
    EXPECT_FLOAT_EQ(point->ability.xSpeed, 1.5f);
    EXPECT_FALSE(buff->buffsEff->activeSelf());
    // The total is now 42.95 s, just under the 8 s of buff plus 35 s of waiting.
    driver.AdvanceSeconds(34.9);
    EXPECT_FLOAT_EQ(point->ability.xSpeed, 1.5f) << "35 s before the next buff";
    GameObject* enemy = Enemy({-4, -1});
    ASSERT_TRUE(driver.RunUntil([&] { return buff->activate; }, 120)) << "then the next, once it has a target";
    EXPECT_FLOAT_EQ(point->ability.xSpeed, 2.5f);
    EXPECT_EQ(Actions("speedBuff"), 2u);
    enemy->SetActive(false);
    point->Clear();
    // The order matters: 2.5 falls to 1.5, then the reset gives 1. Resetting first and taking the
    // buff away afterwards would leave 0.
    EXPECT_FLOAT_EQ(point->ability.xSpeed, 1) << "an active buff is switched off before the point resets";
    EXPECT_FALSE(buff->activate);
}

TEST_F(TowerWizardTest, TheGhostCasterHypnotisesAndAtTheLastNodeMakesAboutThirtyPercentChickens) {
    struct Case {
        TowerLevel level;
        int chickensMin, chickensMax;
    };
    const int casts = 300;
    // The first node must never make a chicken. At the last node the bounds lie 30 either side of
    // the expected 90, nearly four standard deviations, so chance alone seldom breaks them.
    for (Case c : {Case{{4, 1, 1}, 0, 0}, Case{{4, 1, 2}, 60, 120}}) {
        SCOPED_TRACE(testing::Message() << "node " << c.level.node);
        Tower* tower = QuietWizard(c.level);
        ASSERT_NE(tower, nullptr);
        auto* caster = tower->gameObject()->GetComponentInChildren<TowerWizard_GhostAction>();
        ASSERT_NE(caster, nullptr);
        GameObject* enemy = Enemy({-4, -1});
        auto* spells = enemy->AddComponent<SpellTaken>();
        const size_t ghosts = Actions("ghost"), chickens = Actions("chicken");
        // The casts run back to back without a frame between them, so the spells must reach the
        // target inside Attack and not when a shot arrives.
        for (int i = 0; i < casts; ++i)
            caster->Attack(enemy);
        const int madeChickens = int(Actions("chicken") - chickens);
        EXPECT_GE(madeChickens, c.chickensMin);
        EXPECT_LE(madeChickens, c.chickensMax) << "30 % of 300 is 90";
        // A cast logs either a ghost or a chicken, not both, so the two counts add up to 300.
        EXPECT_EQ(int(Actions("ghost") - ghosts) + madeChickens, casts);
        EXPECT_FLOAT_EQ(spells->hypnosis, 2) << "timeHypnosis";
        EXPECT_FLOAT_EQ(spells->chicken, c.chickensMax ? 3.0f : 0.0f) << "timeChicken";
        enemy->SetActive(false);
        point->Clear();
        driver.Step(60);
    }
}

TEST_F(TowerWizardTest, TheGhostCasterCastsEveryTimeGhostActionWhateverTheTowerAttackDoes) {
    Tower* tower = QuietWizard({4, 1, 1});
    ASSERT_NE(tower, nullptr);
    GameObject* enemy = Enemy({-4, -1});
    auto* spells = enemy->AddComponent<SpellTaken>();
    // The enemy arrived after the build's frame, so the caster is restarted to make its first cast
    // fall on the next one.
    ASSERT_TRUE(tower->tower_Data->SetLevel({4, 1, 1})) << "a level change restarts the caster";
    driver.Step();
    EXPECT_EQ(Actions("ghost"), 1u) << "the first cast at the end of the frame, on a deactivated point";
    EXPECT_TRUE(spells->IsHypnosis());
    // 3.9 s and then 4.1 s bracket the 4 s of timeGhostAction, which pins the second cast to that
    // gap.
    driver.AdvanceSeconds(3.9);
    EXPECT_EQ(Actions("ghost"), 1u);
    driver.AdvanceSeconds(0.2);
    EXPECT_EQ(Actions("ghost"), 2u) << "timeGhostAction later";
    EXPECT_GE(Flying("WizardGhost_wizard"), 1u);
}

} // namespace
} // namespace lw::test
