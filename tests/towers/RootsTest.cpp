// A boss's roots, the hole they leave and the rope's vines on the real
// tower points of the fixture stage, with the game's own templates.
#include "TowerTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "shell/BaseAnimate.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/projectiles/HoleTowerPoint.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RootsPinett.h"
#include "towers/projectiles/Vines.h"

namespace lw::test {
namespace {

class RootsTest : public TowerBattleTest {
protected:
    RootsTest() {
        for (const char* name : {"Roots_pinett", "Hole_towerPoint"})
            assets().LinkFile(std::string("templates/") + name + ".json");
        Install();
        StartBattle();
    }

    // A tower on the point, built at once (stage 1), and roots sent at it
    // with a marker of their own.
    RootsPinett* RootsOn(TowerPoint* point, bool withTower = true) {
        if (withTower) {
            EXPECT_NE(point->Build(Db(TowerID::archer)), nullptr);
        }
        driver.Step();
        m_hint = CreateObject("RootsHint");
        GameObject* made = ProjectileSources::Spawn("Roots_pinett");
        RootsPinett* roots = made ? made->GetComponent<RootsPinett>() : nullptr;
        EXPECT_NE(roots, nullptr);
        if (roots)
            roots->Attack(point->gameObject(), m_hint);
        return roots;
    }
    GameObject* hint() const { return m_hint; }
    static HoleTowerPoint* HoleOn(TowerPoint* point) {
        HoleTowerPoint* hole = point->gameObject()->GetComponentInChildren<HoleTowerPoint>();
        return hole && hole->gameObject()->activeInHierarchy() ? hole : nullptr;
    }

private:
    GameObject* m_hint = nullptr;
};

// Appear 0.6 s, 5 s of idle, then the attack clip's event: the towers go,
// the point is shut under a hole that ignores taps for 15 s, then it is free.
TEST_F(RootsTest, RootsTearThePointDownAndTheHoleShutsItUntilItCloses) {
    TowerPoint* point = Point(kPoint1);
    RootsPinett* roots = RootsOn(point);
    driver.AdvanceSeconds(5.5);
    EXPECT_EQ(point->countTowers(), 1) << "the roots are still waiting";
    EXPECT_TRUE(hint()->activeSelf());
    driver.AdvanceSeconds(0.6);
    EXPECT_EQ(point->countTowers(), 0);
    EXPECT_FALSE(hint()->activeSelf()) << "the marker goes when the attack starts";
    const std::vector<nlohmann::json> cleared = Events("point_cleared");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0]["point"], kPoint1);
    EXPECT_EQ(cleared[0]["by"], "roots");
    ASSERT_NE(HoleOn(point), nullptr);
    EXPECT_TRUE(point->lockPoint);
    EXPECT_EQ(point->state(), TowerState::deactivate);
    point->Tap();
    EXPECT_FALSE(TowerBuilderTable::IsSelecting(point)) << "a holed point ignores taps";
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(roots->gameObject()->activeSelf()) << "the roots go once their attack clip is over";

    driver.AdvanceSeconds(15);
    EXPECT_EQ(HoleOn(point), nullptr);
    EXPECT_FALSE(point->lockPoint);
    EXPECT_EQ(point->state(), TowerState::free);
    point->Tap();
    EXPECT_TRUE(TowerBuilderTable::IsSelecting(point)) << "usable again";
}

// Towers sold while the roots appear or idle: they withdraw, the marker
// goes, no hole is left and the point stays usable. Sold once the attack
// clip runs: the hole comes all the same.
TEST_F(RootsTest, RootsWithdrawOnASaleOnlyBeforeTheirAttackBegins) {
    struct Case {
        const char* name;
        float soldAt;
        bool hole;
    };
    const char* points[] = {kPoint1, kPoint2, kPoint3};
    int i = 0;
    for (Case c : {Case{"appearing", 0.3f, false}, Case{"idling", 4, false}, Case{"attacking", 5.7f, true}}) {
        SCOPED_TRACE(c.name);
        TowerPoint* point = Point(points[i++]);
        RootsPinett* roots = RootsOn(point);
        driver.AdvanceSeconds(c.soldAt);
        point->Clear();
        driver.AdvanceSeconds(1);
        EXPECT_FALSE(hint()->activeSelf());
        EXPECT_EQ(HoleOn(point) != nullptr, c.hole);
        EXPECT_EQ(point->lockPoint, c.hole);
        driver.AdvanceSeconds(6);
        EXPECT_FALSE(roots->gameObject()->activeSelf());
        EXPECT_EQ(HoleOn(point) != nullptr, c.hole) << "nothing more happens";
    }
}

// Roots sent at a point that has lost its towers give the marker back at
// once and leave nothing.
TEST_F(RootsTest, RootsOnAnEmptyPointWithdrawAndGiveTheMarkerBack) {
    TowerPoint* point = Point(kPoint2);
    RootsPinett* roots = RootsOn(point, /*withTower*/ false);
    driver.Step(2);
    EXPECT_FALSE(hint()->activeSelf());
    driver.AdvanceSeconds(7);
    EXPECT_FALSE(roots->gameObject()->activeSelf());
    EXPECT_EQ(HoleOn(point), nullptr);
    EXPECT_TRUE(Events("point_cleared").empty());
}

// The upgrade ring open on the point closes at the attack's event; an
// attack clip with three events still leaves one hole and one clearing.
TEST_F(RootsTest, TheAttackClosesTheRingAndLeavesOneHoleWhateverItsEvents) {
    nlohmann::json roots = nlohmann::json::parse(std::ifstream(TempAssets::Real() / "templates/Roots_pinett.json"));
    for (auto& clip : roots["children"][0]["components"][0]["skeleton"]["clips"])
        if (clip["name"] == "attack")
            clip["events"] = {
                {{"name", "a"}, {"time", 0.2}}, {{"name", "b"}, {"time", 0.4}}, {{"name", "c"}, {"time", 0.6}}};
    roots["name"] = "Roots_threeEvents";
    GameObject* made = Templates::FromJson(roots, "roots");
    ASSERT_NE(made, nullptr);
    TowerPoint* point = Point(kPoint3);
    ASSERT_NE(point->Build(Db(TowerID::archer)), nullptr);
    driver.Step();
    point->Tap();
    ASSERT_TRUE(TowerUpgraderTable::IsSelecting(point));
    GameObject* marker = CreateObject("Marker");
    made->GetComponent<RootsPinett>()->Attack(point->gameObject(), marker);
    driver.AdvanceSeconds(5.9);
    EXPECT_FALSE(TowerUpgraderTable::IsSelecting(point)) << "closed at the first event";
    driver.AdvanceSeconds(1);
    EXPECT_EQ(Events("point_cleared").size(), 1u);
    std::vector<HoleTowerPoint*> holes;
    point->gameObject()->GetComponentsInChildren(holes);
    EXPECT_EQ(holes.size(), 1u);
}

class VinesTest : public TowerBattleTest {
protected:
    VinesTest() {
        Install();
        StartBattle();
    }
    GameObject* Roped() {
        GameObject* unit = Target({2, -2});
        unit->AddComponent<Base_Affect>();
        return unit;
    }
};

// Two overlapping ropes: one set of vines, installed once, idling until
// the last rope ends, then the remove clip that belongs to the idle chosen
// plays and the vines switch off at its end.
TEST_F(VinesTest, OverlappingRopesShowOneSetOfVinesUntilTheLastEnds) {
    GameObject* unit = Roped();
    auto* affect = unit->GetComponent<Base_Affect>();
    affect->Rope(2, "Rope");
    GameObject* visual = affect->effectRope.Get();
    ASSERT_NE(visual, nullptr);
    Vines* vines = visual->GetComponent<Vines>();
    ASSERT_NE(vines, nullptr);
    driver.AdvanceSeconds(1);
    affect->Rope(2, "Rope");
    EXPECT_EQ(affect->effectRope.Get(), visual) << "installed once";
    BaseAnimate* a = vines->animate.Get();
    const std::string idle = vines->stateIdles[size_t(vines->idleIndex)];
    EXPECT_TRUE(a->IsAnimation(idle, 0));
    driver.AdvanceSeconds(1.5);
    EXPECT_TRUE(visual->activeSelf()) << "one rope still holds";
    EXPECT_TRUE(a->IsAnimation(idle, 0));
    driver.AdvanceSeconds(0.6);
    EXPECT_TRUE(a->IsAnimation(vines->stateRemoves[size_t(vines->idleIndex)], 0));
    EXPECT_TRUE(visual->activeSelf());
    driver.AdvanceSeconds(0.5);
    EXPECT_FALSE(visual->activeSelf()) << "off once its remove clip is over";
}

// Vines with fewer remove clips than idles switch off at once when the
// chosen idle has none.
TEST_F(VinesTest, VinesWithoutTheMatchingRemoveClipSwitchOffAtOnce) {
    GameObject* unit = Roped();
    auto* affect = unit->GetComponent<Base_Affect>();
    affect->Rope(1, "Rope");
    GameObject* visual = affect->effectRope.Get();
    ASSERT_NE(visual, nullptr);
    Vines* vines = visual->GetComponent<Vines>();
    vines->stateRemoves.resize(size_t(vines->idleIndex));
    driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(visual->activeSelf());
    vines->stateRemoves = {"remove_a", "remove_b"};
}

// A point shut by a boss's bubble shows the bubble appearing, idling while
// it is shut, and disappearing before it hides.
TEST_F(VinesTest, TheShutPointsBubbleAppearsIdlesAndDisappears) {
    TowerPoint* point = Point(kPoint1);
    ASSERT_NE(point->Build(Db(TowerID::archer)), nullptr);
    driver.Step();
    point->Deactivate(2, "TowerDeactivate_Bubble");
    const std::vector<nlohmann::json> shut = Events("point_deactivated");
    ASSERT_EQ(shut.size(), 1u);
    EXPECT_EQ(shut[0]["point"], kPoint1);
    EXPECT_EQ(shut[0]["effect"], "TowerDeactivate_Bubble");
    GameObject* bubble = point->gameObject()->Find("TowerDeactivate_Bubble");
    ASSERT_NE(bubble, nullptr);
    BaseAnimate* a = bubble->GetComponent<BaseAnimate>();
    EXPECT_TRUE(a->IsAnimation("appear", 0));
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(a->IsAnimation("idle", 0));
    driver.AdvanceSeconds(1.6);
    EXPECT_FALSE(point->deactivate);
    EXPECT_TRUE(a->IsAnimation("disappear", 0));
    EXPECT_TRUE(bubble->activeSelf());
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(bubble->activeSelf());
}

} // namespace
} // namespace lw::test
