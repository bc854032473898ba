/*
 * Runs a battle's tower points through their manager: showing them in sequence, locking and
 * opening them against taps, and marking the built ones with a hint. A last case builds a tower
 * whose level brings no attack element. Each test installs the data before it starts the battle,
 * since the points it looks up exist once the battle runs.
 */
#include "TowerTestSupport.h"

#include "towers/TowerBuilderTable.h"

namespace lw::test {

TEST_F(TowerBattleTest, ShowAllRevealsThePointsOneByOne) {
    Install();
    StartBattle();
    TowerPointManager* m = TowerPointManager::Instance();
    ASSERT_EQ(m->points().size(), 3u);
    m->TurnOffAll();
    for (const Handle<TowerPoint>& h : m->points())
        EXPECT_FALSE(h.Get()->gameObject()->activeSelf());
    m->ShowAll();
    auto shown = [&] {
        int n = 0;
        for (const Handle<TowerPoint>& h : m->points())
            n += h.Get()->gameObject()->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(), 1);
    // Samples at 0.21 s and 0.41 s expect one further point per 0.2 s, with a small margin so that
    // no check falls on the boundary itself.
    driver.AdvanceSeconds(0.21);
    EXPECT_EQ(shown(), 2);
    driver.AdvanceSeconds(0.2);
    EXPECT_EQ(shown(), 3);
}

TEST_F(TowerBattleTest, LockedPointsIgnoreTapsUntilOpened) {
    Install();
    StartBattle();
    TowerPointManager* m = TowerPointManager::Instance();
    m->LockAll();
    Point(kPoint1)->Tap();
    EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
    m->Open(Point(kPoint1));
    // Opening is per point: the second one was locked by the same LockAll and still ignores its
    // tap.
    Point(kPoint2)->Tap();
    EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
    Point(kPoint1)->Tap();
    EXPECT_TRUE(TowerBuilderTable::IsSelecting(Point(kPoint1)));
    m->OpenAll();
    EXPECT_FALSE(Point(kPoint2)->lockPoint);
}

TEST_F(TowerBattleTest, TheHellFireHintShowsAbovePointsWithTowersOnly) {
    Install();
    StartBattle();
    TowerPoint* built = Point(kPoint1);
    ASSERT_NE(built->Build(Db(TowerID::archer)), nullptr);
    ASSERT_NE(built->Build(Db(TowerID::archer)), nullptr);
    TowerPointManager::Instance()->HintHellFire(true);
    GameObject* hint = built->hellFireHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FLOAT_EQ(hint->transform().localPosition().y, built->height + 1.2f);
    // The free point has a hint object too, merely switched off.
    EXPECT_FALSE(Point(kPoint2)->hellFireHint.Get()->activeSelf());
    TowerPointManager::Instance()->HintHellFire(false);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(TowerBattleTest, ATowerWhoseLevelHasNoAttackerFindsTargetsAndDoesNothing) {
    Install();
    StartBattle();
    auto bare = Kind(TowerID::golem, "test/TowerBare", {{60, 3}}, {}, {});
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->Build(*bare);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->playable());
    Vector3 at = p->transform().position();
    // One unit away, so that the tower has something to find.
    GameObject* target = Target({at.x + 1, at.y});
    driver.AdvanceSeconds(2);
    auto* attack = t->gameObject()->GetComponent<Tower_Attack>();
    EXPECT_EQ(attack->element.Get(), nullptr);
    EXPECT_EQ(attack->target(), target) << "the loop runs";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace lw::test
