#include "battle/ControlsTestSupport.h"

#include "battle/controls/AllyGetMovement.h"
#include "battle/controls/ControlFlagSoldier.h"
#include "battle/controls/HeroControlSkill.h"
#include "battle/controls/SoldierControlMovement.h"
#include "battle/core/ISoldierRally.h"

namespace lw::test {
namespace {

class DragControlsTest : public ControlsTest {
protected:
    GameObject* marker() const { return ObjectsManager::GetObject("ControlMoveAlly"); }
    TestWalker* movement(GameObject* unit) const { return unit->GetComponent<TestWalker>(); }

    // Moves the held finger from `from` towards `to`, a frame a step: `steps`
    // of the `of` steps (by default `steps`) that make the whole way.
    void Pull(Vector2 from, Vector2 to, int steps, int of = 0) {
        for (int i = 1; i <= steps; ++i) {
            driver.PointerMove(Vector2::Lerp(from, to, float(i) / float(of > 0 ? of : steps)));
            driver.Step();
        }
    }
    // Presses at `from` for a frame, then pulls towards `to`.
    void PressAndPull(Vector2 from, Vector2 to, int steps, int of = 0) {
        driver.PointerDown(from);
        driver.Step();
        Pull(from, to, steps, of);
    }
};

// Pressing a unit and pulling off it hands out its marker, which follows the
// finger and, released on the map, sends the unit there (z = y).
TEST_F(DragControlsTest, ADragFromAUnitDropsItsMoveMarkerWhereTheFingerLifts) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0});
    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 to = ScreenOf({3, -2, 0});
    const Vector3 rigBefore = rig();

    // Past the first two steps the marker is out and under the finger.
    PressAndPull(from, to, 2, 10);
    for (int i = 3; i <= 10; ++i) {
        driver.PointerMove(Vector2::Lerp(from, to, float(i) / 10));
        driver.Step();
        ASSERT_TRUE(GetObject::Instance()->isAction()) << "frame " << i;
        EXPECT_TRUE(marker()->activeSelf());
        const Vector3 m = marker()->transform().position();
        const Vector3 w = WorldOf(Vector2::Lerp(from, to, float(i) / 10));
        EXPECT_NEAR(m.x, w.x, 1e-3);
        EXPECT_NEAR(m.y, w.y, 1e-3);
        EXPECT_EQ(m.z, -10);
    }
    driver.PointerUp(to);
    driver.Step();

    ASSERT_EQ(movement(unit)->destinations.size(), 1u);
    const Vector3 d = movement(unit)->destinations[0];
    const Vector3 w = WorldOf(to);
    EXPECT_NEAR(d.x, w.x, 1e-3);
    EXPECT_NEAR(d.y, w.y, 1e-3);
    EXPECT_EQ(d.z, d.y);
    EXPECT_FALSE(marker()->activeSelf());
    EXPECT_FALSE(GetObject::Instance()->isAction());
    EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr);
    // The camera held still during the drag.
    EXPECT_NEAR(rig().x, rigBefore.x, 1e-4);
    EXPECT_NEAR(rig().y, rigBefore.y, 1e-4);
}

// Released back over its source, the drag is cancelled: no order, marker hidden.
TEST_F(DragControlsTest, ReleasedOverItsSourceTheDragIsCancelled) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0}, 0.8f);
    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 away = ScreenOf({4, 0, 0});
    PressAndPull(from, away, 6);
    ASSERT_TRUE(GetObject::Instance()->isAction());
    Pull(away, from, 6);
    // Over its source the marker hides.
    EXPECT_FALSE(marker()->activeSelf());
    driver.PointerUp(from);
    driver.Step();
    EXPECT_TRUE(movement(unit)->destinations.empty());
    EXPECT_FALSE(GetObject::Instance()->isAction());
    EXPECT_FALSE(marker()->activeSelf());
}

// A second finger on the map neither moves nor drops the running drag's marker.
TEST_F(DragControlsTest, ASecondPointerIsIgnored) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0});
    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 to = ScreenOf({-3, 2, 0});
    PressAndPull(from, to, 5);
    ASSERT_TRUE(GetObject::Instance()->isAction());
    const Vector3 held = marker()->transform().position();

    const Vector2 other = ScreenOf({4, -3, 0});
    driver.PointerDown(other, 0);
    driver.Step();
    driver.PointerMove(other + Vector2{60, 30}, 0);
    driver.Step();
    driver.PointerUp(other + Vector2{60, 30}, 0);
    driver.Step();
    EXPECT_TRUE(GetObject::Instance()->isAction());
    EXPECT_TRUE(movement(unit)->destinations.empty());
    EXPECT_EQ(marker()->transform().position(), held);

    driver.PointerUp(to);
    driver.Step();
    ASSERT_EQ(movement(unit)->destinations.size(), 1u);
    EXPECT_NEAR(movement(unit)->destinations[0].x, WorldOf(to).x, 1e-3);
}

// A source switched off in the middle of its own drag (its unit died, its
// bar was rebuilt) cancels the drag: nothing is dropped later.
TEST_F(DragControlsTest, ASourceDisabledMidDragCancelsIt) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0});
    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 to = ScreenOf({3, 3, 0});
    PressAndPull(from, to, 5);
    ASSERT_TRUE(GetObject::Instance()->isAction());
    unit->GetComponent<AllyGetMovement>()->SetEnabled(false);
    EXPECT_FALSE(GetObject::Instance()->isAction());
    EXPECT_FALSE(marker()->activeSelf());
    driver.PointerUp(to);
    driver.Step();
    EXPECT_TRUE(movement(unit)->destinations.empty());
    EXPECT_FALSE(GetObject::Instance()->isAction());
}

// A unit that cannot move gives no marker; one that dies mid-drag is
// cancelled on the next move.
TEST_F(DragControlsTest, AUnitThatCannotMoveGivesNoMarkerAndDyingMidDragCancels) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0});
    movement(unit)->canMove = false;
    driver.DragScreen(ScreenOf({0, 0, 0}), ScreenOf({3, 0, 0}), 6);
    EXPECT_TRUE(movement(unit)->destinations.empty());
    EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr);
    EXPECT_FALSE(marker()->activeSelf());

    movement(unit)->canMove = true;
    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 to = ScreenOf({3, 0, 0});
    PressAndPull(from, to, 4, 6);
    ASSERT_TRUE(GetObject::Instance()->isAction());
    movement(unit)->canMove = false;
    driver.PointerMove(to);
    driver.Step();
    EXPECT_FALSE(GetObject::Instance()->isAction());
    EXPECT_FALSE(marker()->activeSelf());
    driver.PointerUp(to);
    driver.Step();
    EXPECT_TRUE(movement(unit)->destinations.empty());
}

// Tap the unit, then tap the map: the catcher starts and ends the drag.
TEST_F(DragControlsTest, TapThenTapMovesTheUnitAndASecondTapOnTheSourceDeselects) {
    StartPlayable();
    GameObject* unit = Unit<AllyGetMovement>({0, 0, 0});
    GameObject* panel = GetObject::Instance()->panelMain.Get();
    driver.TapScreen(ScreenOf({0, 0, 0}));
    EXPECT_NE(GetObject::Instance()->objectItem(), nullptr);
    EXPECT_TRUE(panel->activeSelf());
    driver.TapScreen(ScreenOf({0, 0, 0}));
    EXPECT_EQ(GetObject::Instance()->objectItem(), nullptr);
    EXPECT_FALSE(panel->activeSelf());

    driver.TapScreen(ScreenOf({0, 0, 0}));
    driver.TapScreen(ScreenOf({-2, 1, 0}));
    ASSERT_EQ(movement(unit)->destinations.size(), 1u);
    EXPECT_NEAR(movement(unit)->destinations[0].x, -2, 0.05);
    EXPECT_NEAR(movement(unit)->destinations[0].y, 1, 0.05);
    EXPECT_FALSE(panel->activeSelf());
}

class DragTestRally final : public Component, public ISoldierRally {
public:
    float range = 2;
    std::vector<Vector3> flags;
    std::vector<bool> rangeShown;
    Vector3 rallyCenter() const override { return transform().position(); }
    float rallyRange() const override { return range; }
    void SetPointFlag(Vector3 p) override { flags.push_back(p); }
    void ActiveRange(bool show) override { rangeShown.push_back(show); }
    void SelectSoldiers(bool) override {}
};

// The rally clamp: inside the range the point itself (z = y), outside it the
// range's edge on the line from the tower point, the point itself at range 0.
TEST_F(DragControlsTest, RallyPointsStayWithinTheBarracksRange) {
    StartPlayable();
    GameObject* point = CreateObject("Barracks");
    point->transform().SetPosition({1, 1, 1});
    DragTestRally* rally = point->AddComponent<DragTestRally>();
    struct Case {
        float range;
        Vector3 in, out;
    };
    const Case cases[] = {
        {2, {2, 1, 0}, {2, 1, 1}},
        {2, {1, 1, 5}, {1, 1, 1}},
        {2, {5, 1, 1}, {3, 1, 1}},
        {0, {5, 1, 0}, {1, 1, 1}},
        {3, {1, 1 + 6, 0}, {1, 1 + 3 / std::sqrt(2.f), 1 + 3 / std::sqrt(2.f)}},
    };
    for (const Case& c : cases) {
        rally->range = c.range;
        const Vector3 got = SoldierControlMovement::ClampToRange(*rally, c.in);
        EXPECT_NEAR(got.x, c.out.x, 1e-4) << c.range << " " << c.in.x << "," << c.in.y;
        EXPECT_NEAR(got.y, c.out.y, 1e-4) << c.range << " " << c.in.x << "," << c.in.y;
        EXPECT_NEAR(got.z, c.out.z, 1e-4) << c.range << " " << c.in.x << "," << c.in.y;
    }

    // The flag: range shown on begin; a drop rallies the squad at the
    // flag's clamped place; a cancel hides the range and the flag.
    rally->range = 2;
    GameObject* flagObj = ObjectsManager::GetObject("ControlFlagSoldier");
    ControlFlagSoldier* flag = flagObj->GetComponent<ControlFlagSoldier>();
    flag->SetTowerPoint(rally);
    flagObj->SetActive(true);
    flag->OnBegin();
    flag->OnDrag({9, 1, -10});
    flag->OnDrop({9, 1, -10});
    ASSERT_EQ(rally->flags.size(), 1u);
    EXPECT_NEAR(rally->flags[0].x, 3, 1e-4);
    EXPECT_EQ(rally->rangeShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(flagObj->activeSelf());

    flagObj->SetActive(true);
    flag->OnBegin();
    flag->OnDrag({0, 0, -10});
    flag->OnCancel();
    EXPECT_EQ(rally->flags.size(), 1u);
    EXPECT_EQ(rally->rangeShown.back(), false);
    EXPECT_FALSE(flagObj->activeSelf());
}

class DragTestSkill final : public Component, public IHeroSkill {
public:
    float reach = 3;
    bool ready = true;
    std::vector<Vector3> used;
    Signal<bool> signal;
    void Action(Vector3 p, UsedCallback cb) override {
        used.push_back(p);
        if (cb)
            cb(1);
    }
    bool CanAction() const override { return ready; }
    float range() const override { return reach; }
    Signal<bool>& changed() override { return signal; }
};

// The skill marker takes the skill's range as its scale and fires where it is
// dropped, only while the skill is ready.
TEST_F(DragControlsTest, TheSkillMarkerShowsTheSkillsReachAndFiresWhenReady) {
    StartPlayable();
    GameObject* heroObj = CreateObject("Hero");
    DragTestSkill* skill = heroObj->AddComponent<DragTestSkill>();
    GameObject* markerObj = ObjectsManager::GetObject("ControlSkillHero");
    HeroControlSkill* control = markerObj->GetComponent<HeroControlSkill>();
    float spent = 0;
    control->SetTarget(skill, [&](float t) { spent += t; });
    EXPECT_EQ(markerObj->transform().localScale(), (Vector3{3, 3, 3}));
    skill->reach = 1;
    control->SetTarget(skill, [&](float t) { spent += t; });
    EXPECT_EQ(markerObj->transform().localScale(), (Vector3{1, 1, 1}));

    markerObj->SetActive(true);
    control->OnDrop({2, 2, -10});
    EXPECT_EQ(skill->used.size(), 1u);
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(markerObj->activeSelf());
    skill->ready = false;
    markerObj->SetActive(true);
    EXPECT_FALSE(control->Active());
    control->OnDrop({2, 2, -10});
    EXPECT_EQ(skill->used.size(), 1u);
    EXPECT_FALSE(markerObj->activeSelf());
}

} // namespace
} // namespace lw::test
