/*
 * Checks what a single tower point does over its life: building instantly or over a second,
 * stacking two towers, sharing range and bonus, burning, being deactivated, levelling and selling.
 * The tests call the point and its towers directly and move time on through the driver, so the
 * effects are read at chosen moments. Stage 1 of normal mode builds at once, which is why tests
 * that need a build in progress install stage 2. The archer's prices recur throughout: 70 to
 * build, 105 and 150 for the next levels, then 200 and 250 along branch 1 or 300 for branch 2.
 */
#include "TowerTestSupport.h"

#include "platform/Input.h"
#include "shell/GameDebug.h"
#include "towers/BuildProcess.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerPoint_HellFire.h"
#include "towers/TowerUpgraderTable.h"

namespace lw::test {

TEST_F(TowerBattleTest, PointsComeFromTheStageGeometry) {
    Install();
    StartBattle();
    ASSERT_NE(Point(kPoint1), nullptr);
    ASSERT_NE(Point(kPoint3), nullptr);
    EXPECT_EQ(Point(kPoint1)->gameObject()->Path(), "GamePlay/Towers/TowerPoints/TowerPoint (1)");
    EXPECT_EQ(Point(kPoint3)->transform().position().x, 6);
    // An unknown name yields null, so a lookup of a missing point can be tested for.
    EXPECT_EQ(Point("TowerPoint (9)"), nullptr);
    EXPECT_EQ(Point(kPoint1)->state(), TowerState::free);
}

TEST_F(TowerBattleTest, DuplicatePointNamesKeepTheFirstPoint) {
    Install();
    StartBattle();
    TowerPointManager* m = TowerPointManager::Instance();
    MapGeometry g;
    g.towerPoints = {{"Twin", {1, 1}}, {"Twin", {2, 2}}};
    std::vector<TowerPoint*> made = TowerPointManager::BuildPoints(g, m->gameObject());
    ASSERT_EQ(made.size(), 2u);
    // A second manager registers what lies under it, as a map with two points of one name would.
    errors.clear();
    GameObject* holder = CreateObject("Second");
    for (TowerPoint* p : made)
        p->gameObject()->SetParent(holder);
    // The points are hung under the holder before the manager is added, and the lookup follows
    // without a frame in between, so they have to be in place by now.
    TowerPointManager* second = holder->AddComponent<TowerPointManager>();
    EXPECT_EQ(second->GetTowerPoint("Twin"), made[0]);
    // One error for the one repeated name; the first point registers silently.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TowerBattleTest, BuildTimeIsInstantOnlyOnTheFirstStageOfNormalMode) {
    struct Case {
        GameMode mode;
        int stage;
        float time;
    };
    // Neither condition is enough alone: stage 2 of normal mode and stage 1 of a tournament both
    // take the full second.
    for (const Case& c :
         {Case{GameMode::normal, 1, 0}, Case{GameMode::normal, 2, 1}, Case{GameMode::tournament, 1, 1}}) {
        SCOPED_TRACE(int(c.mode) * 10 + c.stage);
        GameSetup::gameMode = c.mode;
        GameSetup::stageSelect = c.stage;
        EXPECT_EQ(TowerPoint::timeBuild(), c.time);
    }
}

TEST_F(TowerBattleTest, ATimedBuildFillsItsBarOverOneSecondThenTheTowerFights) {
    // Stage 2, because on the first stage of normal mode there would be no build time to watch.
    Install(GameMode::normal, 2);
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->Build(Db(TowerID::archer));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(p->building());
    EXPECT_EQ(p->countTowers(), 1) << "the tower joins the stack at once";
    EXPECT_TRUE(t->constructionObj.Get()->activeSelf());
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(p->building());
    // 0.5 + 0.6 = 1.1 s, just past the one-second build.
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(p->building());
    EXPECT_FALSE(t->constructionObj.Get()->activeSelf());
    EXPECT_TRUE(t->towerObj.Get()->activeSelf());
    EXPECT_EQ(p->state(), TowerState::builded);
    EXPECT_EQ(services.Count("build_tower_complete"), 1);
    ASSERT_NE(ElementOf(t), nullptr) << "the level-1 element is chosen";
}

TEST_F(TowerBattleTest, ABuildOnABuildingPointFinishesTheFirstTowerAtOnce) {
    Install(GameMode::normal, 2);
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::archer));
    // Well short of the second the build needs, so the next Build meets a tower still under
    // construction.
    driver.AdvanceSeconds(0.3);
    Tower* upper = p->Build(Db(TowerID::archer));
    ASSERT_TRUE(bottom && upper);
    EXPECT_FALSE(bottom->constructionObj.Get()->activeSelf()) << "the first tower is finished";
    EXPECT_EQ(bottom->gameObject()->GetComponent<ObjectInit>()->life(), 1u) << "and fights";
    EXPECT_TRUE(p->building());
    EXPECT_EQ(p->GetTower(0), bottom);
    EXPECT_EQ(p->GetTower(1), upper);
    EXPECT_FLOAT_EQ(p->ability.xRange, 1) << "the upper bonus waits for its own build";
    // The second build has its own full second, counted from its start and not from the first
    // tower's. Once it ends, the archer's 20 % reaches the point and the completion sound has
    // played twice, the cut-short build included.
    driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(p->building());
    EXPECT_FLOAT_EQ(p->ability.xRange, 1.2f);
    EXPECT_EQ(services.Count("build_tower_complete"), 2);
}

TEST_F(TowerBattleTest, RefusedBuildsChangeNothing) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    ASSERT_TRUE(p->Build(Db(TowerID::archer)));
    ASSERT_TRUE(p->Build(Db(TowerID::archer)));
    // Counts the towers under the point before the refusals, so that a refused build that leaves a
    // stray tower object behind shows up as a higher number afterwards, even though countTowers()
    // stays right.
    int made = 0;
    p->gameObject()->Walk([&](GameObject* o) {
        made += o->GetComponent<Tower>() != nullptr;
        return true;
    });
    EXPECT_EQ(p->Build(Db(TowerID::archer)), nullptr) << "a full stack";
    EXPECT_EQ(p->countTowers(), 2);

    // This kind has a price and a range but names an object that does not exist, so the build
    // fails after the point itself has been found free. The point must then stay free, with no
    // half-made entry in its stack.
    auto missing = Kind(TowerID::ice, "test/NoSuchTower", {{50, 2}}, {}, {});
    TowerPoint* q = Point(kPoint2);
    errors.clear();
    EXPECT_EQ(q->Build(*missing), nullptr) << "no tower object";
    EXPECT_EQ(q->countTowers(), 0);
    EXPECT_EQ(q->state(), TowerState::free);
    int after = 0;
    p->gameObject()->Walk([&](GameObject* o) {
        after += o->GetComponent<Tower>() != nullptr;
        return true;
    });
    EXPECT_EQ(after, made);

    TowerPoint* hidden = Point(kPoint3);
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(hidden->Build(Db(TowerID::archer)), nullptr) << "a switched-off point";
    EXPECT_EQ(hidden->countTowers(), 0);
}

TEST_F(TowerBattleTest, TheUpperTowerGivesItsBonusToTheBottomOneOnly) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::archer));
    EXPECT_EQ(bottom->gameObject()->GetComponent<TestRangeAbility>()->forced, 0) << "the first tower grants nothing";
    Tower* upper = p->Build(Db(TowerID::archer));
    EXPECT_EQ(upper->gameObject()->GetComponent<TestRangeAbility>()->forced, 1);
    EXPECT_EQ(bottom->gameObject()->GetComponent<TestRangeAbility>()->forced, 0);
    // Set by hand to make the bonus visible in numbers: 100 base damage times 1.5 is 150 for the
    // bottom tower, while the upper one stays at 100. A critRatio of 1 makes the critical hit
    // certain, so the check does not depend on chance.
    p->ability.xDamage = 1.5f;
    p->ability.critRatio = 1;
    auto* a0 = bottom->gameObject()->GetComponent<Tower_Attack>();
    auto* a1 = upper->gameObject()->GetComponent<Tower_Attack>();
    EXPECT_TRUE(a0->hasAbility());
    EXPECT_FALSE(a1->hasAbility());
    EXPECT_FLOAT_EQ(a0->damager().damage, 150);
    EXPECT_EQ(a0->damager().action, DamageAction::crit);
    EXPECT_FLOAT_EQ(a1->damager().damage, 100);
    EXPECT_EQ(a1->damager().action, DamageAction::none);
    EXPECT_EQ(upper->transform().localPosition().y, p->height) << "the upper tower stands one step up";
    EXPECT_LT(upper->transform().localPosition().z, bottom->transform().localPosition().z);
}

TEST_F(TowerBattleTest, BothTowersOfAStackShareTheWidenedRangeOfThePoint) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::turret)); // range 2.5
    Tower* upper = p->Build(Db(TowerID::archer));  // range 3, +20 %
    ASSERT_TRUE(bottom && upper);
    // The wider of the two own ranges is taken and then widened: 3 x 1.2 = 3.6. Starting from the
    // turret's 2.5 would give just 3.0.
    EXPECT_FLOAT_EQ(p->range(), 3.6f);
    for (Tower* t : {bottom, upper})
        EXPECT_FLOAT_EQ(t->gameObject()->GetComponent<Tower_Attack>()->range(), 3.6f);

    // 3.3 across: beyond both towers' own ranges, within the shared one.
    Vector3 at = p->transform().position();
    Target({at.x + 3.3f, at.y});
    driver.AdvanceSeconds(0.5);
    EXPECT_GE(ElementOf(bottom)->attacks, 1);
    EXPECT_GE(ElementOf(upper)->attacks, 1);
}

TEST_F(TowerBattleTest, HellFireMakesBothTowersAttackFiveTimesAsOften) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::archer));
    Tower* upper = p->Build(Db(TowerID::archer));
    Vector3 at = p->transform().position();
    Target({at.x + 1, at.y});
    driver.AdvanceSeconds(0.2);
    auto* a0 = bottom->gameObject()->GetComponent<Tower_Attack>();
    EXPECT_FLOAT_EQ(a0->timeAttack(), 1.5f);
    p->HellFire(10);
    EXPECT_TRUE(p->IsHellFire());
    // 1.5 s divided by five. The new interval can be read straight after the call, without a frame
    // in between.
    EXPECT_FLOAT_EQ(a0->timeAttack(), 0.3f);
    EXPECT_FLOAT_EQ(upper->gameObject()->GetComponent<Tower_Attack>()->timeAttack(), 0.3f);

    TestTowerElement* e = ElementOf(bottom);
    // Lets two seconds go by before measuring, longer than one 1.5 s interval, so that a gap begun
    // at the old pace is not counted among the fast ones.
    driver.AdvanceSeconds(2);
    size_t first = e->times.size();
    driver.AdvanceSeconds(3);
    // Three seconds at 0.3 s hold about ten attacks; eight leaves room for the ends of the window.
    ASSERT_GE(e->times.size(), first + 8);
    // Starts one past the first recorded attack so that both ends of each gap lie inside the
    // window. The tolerance is two and a half frames at 60 per second, about 0.04 s, as attacks
    // can fall on frames only.
    for (size_t i = first + 1; i < e->times.size(); ++i)
        EXPECT_NEAR(e->times[i] - e->times[i - 1], 0.3, 2.5 / 60) << i;

    // 2 + 3 + 5.5 = 10.5 s since the fire began, so the ten-second burn is over.
    driver.AdvanceSeconds(5.5);
    EXPECT_FALSE(p->IsHellFire());
    size_t before = e->times.size();
    driver.AdvanceSeconds(3);
    EXPECT_LE(e->times.size(), before + 2) << "back to one attack per 1.5 s";
}

TEST_F(TowerBattleTest, OverlappingHellFiresExtendTheBurnAndBobTheTowersBackToTheirPlaces) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::archer));
    Tower* upper = p->Build(Db(TowerID::archer));
    TowerPoint_HellFire* hf = p->towerPoint_HellFire.Get();
    p->HellFire(3);
    GameObject* effect = hf->hellFireEffect();
    ASSERT_NE(effect, nullptr);
    driver.AdvanceSeconds(0.08); // mid-bob
    EXPECT_GT(bottom->transform().localPosition().y, 0);
    p->HellFire(10); // a second drop while the towers are raised: burns until 10.08 s
    // Long enough for the bob to finish. The towers must come back to exactly 0 and height; had
    // the second drop taken the raised position for their resting place, they would stay too high.
    driver.AdvanceSeconds(1);
    EXPECT_EQ(bottom->transform().localPosition().y, 0);
    EXPECT_FLOAT_EQ(upper->transform().localPosition().y, p->height);
    // One sound and one effect object serve both burns, while count() keeps the number of periods
    // still running.
    EXPECT_EQ(services.Count("hell_fire"), 1);
    EXPECT_EQ(hf->count(), 2);
    // Now at 0.08 + 1 + 2.1 = 3.18 s: the three-second period has ended and the ten-second one
    // goes on.
    driver.AdvanceSeconds(2.1);
    EXPECT_EQ(hf->count(), 1);
    EXPECT_TRUE(p->IsHellFire()) << "the second period still runs";
    EXPECT_EQ(hf->hellFireEffect(), effect);
    // At 10.03 s the burn has 0.05 s left; the next step of 0.2 s carries it past 10.08 s, and
    // with the last period the effect is released and switched off.
    driver.AdvanceSeconds(6.85);
    EXPECT_TRUE(p->IsHellFire());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(p->IsHellFire());
    EXPECT_EQ(hf->hellFireEffect(), nullptr);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(TowerBattleTest, ClearingEndsTheBuildTheTowersTheBonusAndTheBurn) {
    Install(GameMode::normal, 2);
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* bottom = p->Build(Db(TowerID::archer));
    driver.AdvanceSeconds(1.1);
    Tower* upper = p->Build(Db(TowerID::archer));
    driver.AdvanceSeconds(1.1);
    p->HellFire(10);
    Tower* building = nullptr;
    ASSERT_FALSE(p->building());
    float reported = -1;
    // Subscribed after both builds, so the value seen comes from Clear: -1 would mean that no
    // report was made, 0 is the range of an empty point.
    p->onRangeChanged.Add([&](float r) { reported = r; });
    p->Clear();
    EXPECT_EQ(p->countTowers(), 0);
    EXPECT_EQ(p->state(), TowerState::free);
    EXPECT_FLOAT_EQ(p->ability.xRange, 1);
    EXPECT_FALSE(p->IsHellFire());
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(p->costSell(), 0);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
    EXPECT_FALSE(upper->gameObject()->activeSelf());

    // Clearing again, this time in the middle of a build: the bar and the unfinished tower must
    // both go, not just completed towers.
    building = p->Build(Db(TowerID::archer));
    ASSERT_TRUE(p->building());
    p->Clear();
    EXPECT_FALSE(p->building());
    EXPECT_FALSE(p->buildProcess.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(building->gameObject()->activeSelf());
    p->HellFire(5);
    EXPECT_NE(p->towerPoint_HellFire.Get()->hellFireEffect(), nullptr) << "a later burn starts afresh";
}

TEST_F(TowerBattleTest, SellValueIsHalfTheCostRoundedDown) {
    Install();
    StartBattle();
    struct Case {
        std::vector<TowerLevel> levels;
        int cost;
        int sell;
    };
    // The half is taken of the whole stack's cost, not of each tower: two towers at 175 give 350 /
    // 2 = 175, where halving each first would give 87 + 87 = 174. The last case adds the two level
    // prices and the branch 2 node: 625 / 2 = 312.5, paid as 312.
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{{1, 0, 0}}, 70, 35},
        {{{2, 0, 0}}, 175, 87},
        {{{2, 0, 0}, {2, 0, 0}}, 350, 175},
        {{{4, 2, 1}}, 70 + 105 + 150 + 300, 312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        TowerPoint* p = Point(kPoint2);
        // The cases share one point, so the stack left by the previous one is removed first.
        p->Clear();
        for (TowerLevel l : c.levels) {
            Tower* t = p->Build(Db(TowerID::archer));
            ASSERT_NE(t, nullptr);
            ASSERT_TRUE(t->tower_Data.Get()->SetLevel(l));
        }
        EXPECT_EQ(p->cost(), c.cost);
        EXPECT_EQ(p->costSell(), c.sell);
    }
}

TEST_F(TowerBattleTest, LevelChangesToTriplesWithoutStatsAreRefused) {
    Install();
    StartBattle();
    Tower* t = Point(kPoint1)->Build(Db(TowerID::archer));
    Tower_Data* d = t->tower_Data.Get();
    int events = 0;
    d->onLevelChanged.Add([&](TowerLevel) { ++events; });

    struct Case {
        TowerLevel from;
        bool rises;
        TowerLevel to;
    };
    // Only the plain step from level 1 succeeds here. From (3,0,0) a branch has to be chosen,
    // which LevelUp does not do, while (4,1,2) and (4,2,1) are the last nodes of their branches.
    for (const Case& c : {Case{{1, 0, 0}, true, {2, 0, 0}}, Case{{3, 0, 0}, false, {3, 0, 0}},
                          Case{{4, 1, 2}, false, {4, 1, 2}}, Case{{4, 2, 1}, false, {4, 2, 1}}}) {
        SCOPED_TRACE(c.from.Text());
        ASSERT_TRUE(d->SetLevel(c.from));
        // Reset after the starting level is set, so that just the events of LevelUp are counted.
        events = 0;
        EXPECT_EQ(t->LevelUp(), c.rises);
        EXPECT_EQ(t->Level(), c.to);
        EXPECT_EQ(events, c.rises ? 1 : 0);
    }
    // Each triple fails for its own reason: level 4 without a branch, a third node on a branch of
    // two, a level past 4, and level 0. The tower keeps (4,2,1), where the last case above left
    // it.
    for (TowerLevel bad : {TowerLevel{4, 0, 1}, TowerLevel{4, 1, 3}, TowerLevel{5, 0, 0}, TowerLevel{0, 0, 0}}) {
        SCOPED_TRACE(bad.Text());
        EXPECT_FALSE(d->SetLevel(bad));
        EXPECT_EQ(t->Level(), (TowerLevel{4, 2, 1}));
    }
    ASSERT_TRUE(d->SetLevel({4, 2, 1}));
    EXPECT_FALSE(t->GetPriceUpgrade(2).has_value()) << "no price past the last node";
    EXPECT_FALSE(t->UpgradeBranch(1)) << "not across branches";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerBattleTest, TheUpgradeTestReadsTheGold) {
    Install();
    StartBattle();
    Tower* t = Point(kPoint1)->Build(Db(TowerID::archer));
    Tower_Data* d = t->tower_Data.Get();
    struct Case {
        TowerLevel level;
        int gold;
        bool can;
    };
    // The gold sits on either side of each price. At (3,0,0) 250 is enough because it pays for
    // branch 1 at 200, though not for branch 2 at 300: one affordable branch will do. At the last
    // nodes no sum helps.
    for (const Case& c : {Case{{1, 0, 0}, 104, false}, Case{{1, 0, 0}, 105, true}, Case{{3, 0, 0}, 199, false},
                          Case{{3, 0, 0}, 250, true}, Case{{4, 1, 1}, 249, false}, Case{{4, 1, 1}, 250, true},
                          Case{{4, 1, 2}, 100000, false}, Case{{4, 2, 1}, 100000, false}}) {
        SCOPED_TRACE(c.level.Text() + " " + std::to_string(c.gold));
        ASSERT_TRUE(d->SetLevel(c.level));
        GamePlay_Data::SetMoney(c.gold);
        EXPECT_EQ(t->canUpgrade(), c.can);
    }
    // The tower still stands at (4,2,1) from the last case. Branch 2 has reached its end, and
    // asking with 0 gives the same answer, while branch 1 is not at its end.
    EXPECT_TRUE(t->IsMaxBranch(0));
    EXPECT_TRUE(t->IsMaxBranch(2));
    EXPECT_FALSE(t->IsMaxBranch(1));
}

TEST_F(TowerBattleTest, TheUpgradeHintFollowsTheGoldAndWaitsOnlyForTheTowerUnderConstruction) {
    Install(GameMode::normal, 2);
    StartBattle(0);
    TowerPoint* p = Point(kPoint1);
    GamePlay_Data::SetMoney(100);
    Tower* bottom = p->Build(Db(TowerID::archer));
    ASSERT_NE(bottom, nullptr);
    driver.AdvanceSeconds(1.2);
    ASSERT_FALSE(p->building());
    GameObject* hint = p->upgradeHint.Get();
    ASSERT_NE(hint, nullptr);
    // The hint is read right after the gold changes, with no frame stepped, so it must react to
    // the change itself.
    GamePlay_Data::SetMoney(104);
    EXPECT_FALSE(hint->activeSelf()) << "the next level costs 105";
    GamePlay_Data::SetMoney(1000);
    EXPECT_TRUE(hint->activeSelf());
    ASSERT_NE(p->Build(Db(TowerID::archer)), nullptr);
    ASSERT_TRUE(p->building());
    // The gold is changed once more so that the hint has to decide anew during construction;
    // otherwise it could merely be left on from before the build.
    GamePlay_Data::SetMoney(900);
    EXPECT_TRUE(hint->activeSelf()) << "the bottom tower can be upgraded while the upper one is built";
}

TEST_F(TowerBattleTest, ADeactivatedPointNeitherAttacksNorAnswersTapsUntilTheFirstEffectEnds) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->Build(Db(TowerID::archer));
    Vector3 at = p->transform().position();
    Target({at.x + 1, at.y});
    driver.AdvanceSeconds(0.2);
    TestTowerElement* e = ElementOf(t);
    ASSERT_GE(e->attacks, 1);
    p->Deactivate(5, "TowerDeactivate_Burn");
    driver.AdvanceSeconds(2);
    // Given two seconds into the first, this one would run until 7 s and the first until 5 s.
    p->Deactivate(5, "TowerDeactivate_Lightning");
    int during = e->attacks;
    p->Tap();
    EXPECT_FALSE(TowerUpgraderTable::IsSelecting(p));
    // 4.9 s in, just before the first deactivation ends; the following 0.2 s crosses that moment.
    driver.AdvanceSeconds(2.9);
    EXPECT_EQ(e->attacks, during);
    EXPECT_TRUE(p->deactivate);
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(p->deactivate) << "the first deactivation to end clears the flag";
    // At 6.7 s the second deactivation would still have 0.3 s to go, yet the tower attacks again.
    // The 1.6 s covers one whole attack interval of 1.5 s.
    driver.AdvanceSeconds(1.6);
    EXPECT_GT(e->attacks, during);

    Tower* none = Point(kPoint2)->GetTower(0);
    EXPECT_EQ(none, nullptr);
    Point(kPoint2)->Deactivate(5, "TowerDeactivate_Burn");
    EXPECT_FALSE(Point(kPoint2)->deactivate) << "an empty point is not deactivated";

    // Each deactivation is logged with its point, time and effect; the
    // empty point's none.
    const auto logged = Events("point_deactivated");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["point"], p->gameObject()->name);
    EXPECT_EQ(logged[0]["time"], 5);
    EXPECT_EQ(logged[0]["effect"], "TowerDeactivate_Burn");
    EXPECT_EQ(logged[1]["effect"], "TowerDeactivate_Lightning");
}

TEST_F(TowerBattleTest, TheSpaceKeyDeactivatesPointsOnlyInDeveloperBuilds) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    ASSERT_NE(p->Build(Db(TowerID::archer)), nullptr);
    // The switch is shared by the whole process, so its value is put back at the end for the tests
    // that follow.
    const bool was = GameDebug::Available();
    // The refused case comes first, so that no deactivation from the developer case can spill into
    // it.
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        GameDebug::SetAvailable(developer);
        driver.Key("space");
        driver.Step();
        EXPECT_EQ(p->deactivate, developer);
        driver.AdvanceSeconds(5.2);
    }
    GameDebug::SetAvailable(was);
}

} // namespace lw::test

namespace lw::test {

TEST_F(TowerBattleTest, ADisabledPointShowsItsNoticeAndOpensNoRing) {
    Install();
    // disable() needs both the point's own mark and the hard level: further down the mark stays
    // set and a return to the normal level alone frees the point.
    GameSetup::gameLevel = GameLevel::hard;
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    p->disableOnHellMode = true;
    ASSERT_TRUE(p->disable());
    p->Tap();
    EXPECT_EQ(services.notices, std::vector<std::string>{"disabled"});
    EXPECT_FALSE(TowerBuilderTable::IsSelecting(p));
    GameSetup::gameLevel = GameLevel::normal;
    EXPECT_FALSE(p->disable());
    p->Tap();
    EXPECT_TRUE(TowerBuilderTable::IsSelecting(p));
    // The refused tap made no click sound; this one belongs to the tap that opened the ring.
    EXPECT_EQ(services.Count("click_ui"), 1);
}

} // namespace lw::test
