/*
 * Plays the build and upgrade rings as a player would, by tapping objects found through their
 * paths, and then checks towers, gold, sounds, texts and logged events. A tap on a point opens the
 * build ring if it is free and the upgrade ring if it holds a tower; in either ring the first tap
 * on a button selects and the second confirms. Gold moves on the confirming tap alone, so most
 * tests compare it before and after. The later tests run the same path from a script, compute the
 * shift that keeps a ring clear of the HUD, and check that buttons shown together do not overlap.
 */
#include "TowerTestSupport.h"
#include "TrooperTestSupport.h"

#include "platform/testing/ScriptPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "towers/SellUpgraderItem.h"
#include "towers/TowerBranchUpgradeItem.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerRingPlacement.h"
#include "towers/TowerUpgraderItem.h"
#include "towers/TowerUpgraderTable.h"

#include <string>

#include <vector>

namespace lw::test {

namespace {

// These paths have to match the object names in the battle's hierarchy; a renamed object makes the
// taps and lookups below fail.
constexpr const char* kPointPath = "GamePlay/Towers/TowerPoints/TowerPoint (1)";
constexpr const char* kBuildRing = "GamePlay/Towers/Rings/BuildRing/Ring";
constexpr const char* kUpgradeRing = "GamePlay/Towers/Rings/UpgradeRing/Ring";

// Buttons count from 1: ButtonPath(1) ends in "BuildRing/Ring/Button1".
std::string ButtonPath(int i) {
    return std::string(kBuildRing) + "/Button" + std::to_string(i);
}
std::string UpgradePath(int i) {
    return std::string(kUpgradeRing) + "/Upgrade" + std::to_string(i);
}
// The branch panel hangs under its tower's upgrade button, so BranchPath(1, 2) ends in
// "Upgrade1/Branch/Branch2".
std::string BranchPath(int tower, int branch) {
    return UpgradePath(tower) + "/Branch/Branch" + std::to_string(branch);
}

} // namespace

// Adds tapping by path and reading of what a button shows to the battle fixture.
class TowerRingsTest : public TowerBattleTest {
protected:
    // Runs one frame after the tap, so that callers see its result. A failed tap marks the test as
    // failed but leaves only this helper; the test itself goes on to its next line.
    void TapOk(const std::string& path) {
        DriveResult r = driver.Tap(path);
        ASSERT_TRUE(r) << path << ": " << r.message;
        driver.Step();
    }
    // Opens the build ring on the first point and confirms button i.
    void BuildWithRing(int button) {
        TapOk(kPointPath);
        // The first of these two taps selects and shows the preview, the second builds and pays.
        TapOk(ButtonPath(button));
        TapOk(ButtonPath(button));
    }
    std::string TextOf(const std::string& path) {
        Text* t = driver.FindComponent<Text>(path);
        return t ? t->text : "<no text>";
    }
    float EffectOf(const std::string& path) {
        Image* i = driver.FindComponent<Image>(path + "/Icon");
        // -1 is neither the 0 of a normal icon nor the 1 of a greyed one, so a missing icon fails
        // both checks.
        return i ? i->GetMaterialFloat("_EffectAmount") : -1;
    }
};

TEST_F(TowerRingsTest, TheBuildRingBuildsOnTheSecondTapAndTakesThePriceOnce) {
    Install();
    StartBattle(500);
    TapOk(kPointPath);
    ASSERT_TRUE(TowerBuilderTable::IsSelecting(Point(kPoint1)));
    EXPECT_EQ(TextOf(ButtonPath(1) + "/Price"), "70");

    TapOk(ButtonPath(1));
    TowerPoint* p = Point(kPoint1);
    ASSERT_NE(p->towerTry(), nullptr) << "the first tap shows the preview";
    EXPECT_EQ(p->countTowers(), 0);
    EXPECT_EQ(GamePlay_Data::Money(), 500);
    EXPECT_TRUE(driver.Find("GamePlay/Towers/Rings/TowerInformation")->activeSelf());

    TapOk(ButtonPath(1));
    EXPECT_EQ(p->countTowers(), 1);
    EXPECT_EQ(p->towerTry(), nullptr);
    EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
    EXPECT_EQ(GamePlay_Data::Money(), 430);
    EXPECT_EQ(services.Count("shovel"), 1);

    // Ten idle frames would expose a charge repeated by the ring's update.
    driver.Step(10);
    EXPECT_EQ(GamePlay_Data::Money(), 430) << "the price is paid once";
    auto built = Events("tower_built");
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]["point"], kPoint1);
    EXPECT_EQ(built[0]["kind"], "archer");
    EXPECT_EQ(built[0]["level"], "(1,0,0)");
    EXPECT_EQ(built[0]["gold"], 70);
}

TEST_F(TowerRingsTest, ButtonsShowTheKindsInBattleWithLockedAndGreyedStates) {
    Install();
    // 75 gold covers the archer at 70 but not the turret, so that one kind is affordable, one too
    // dear and one locked.
    StartBattle(75);
    TapOk(kPointPath);
    auto* archer = driver.FindComponent<TowerBuilderItem>(ButtonPath(1));
    auto* turret = driver.FindComponent<TowerBuilderItem>(ButtonPath(2));
    auto* wizard = driver.FindComponent<TowerBuilderItem>(ButtonPath(3));
    ASSERT_TRUE(archer && turret && wizard);
    EXPECT_FALSE(driver.Find(ButtonPath(4))->activeSelf()) << "three kinds in battle, four buttons";

    struct Case {
        TowerBuilderItem* item;
        const char* path;
        bool open;
        bool canBuild;
    };
    // Named strings, because the cases keep bare character pointers; the result of
    // ButtonPath(1).c_str() would be gone by the time the loop reads it.
    std::string p1 = ButtonPath(1), p2 = ButtonPath(2), p3 = ButtonPath(3);
    for (const Case& c : {Case{archer, p1.c_str(), true, true}, Case{turret, p2.c_str(), true, false},
                          Case{wizard, p3.c_str(), false, false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.item->open, c.open);
        EXPECT_EQ(c.item->canBuild(), c.canBuild);
        EXPECT_EQ(driver.Find(std::string(c.path) + "/Lock")->activeSelf(), !c.open);
        EXPECT_EQ(EffectOf(c.path), c.canBuild ? 0.f : 1.f);
    }

    // Enough for the turret as well. The ring is open and no frame is stepped, so its buttons must
    // take up the change at once.
    GamePlay_Data::SetMoney(200);
    EXPECT_EQ(EffectOf(p2), 0.f) << "the look follows the gold";
    EXPECT_EQ(EffectOf(p3), 1.f) << "a kind whose attack is not made yet stays greyed";

    // Confirming the unavailable kind is refused without a crash or a charge.
    TapOk(p3);
    TapOk(p3);
    EXPECT_EQ(Point(kPoint1)->countTowers(), 0);
    EXPECT_EQ(GamePlay_Data::Money(), 200);
    EXPECT_GE(services.Count("click_fail"), 1);
    EXPECT_TRUE(Events("tower_built").empty());
}

TEST_F(TowerRingsTest, APreviewIsWithdrawnWhenTheRingClosesEvenAfterTheGoldFell) {
    Install();
    StartBattle(100);
    TapOk(kPointPath);
    TapOk(ButtonPath(1));
    TowerPoint* p = Point(kPoint1);
    ASSERT_NE(p->towerTry(), nullptr);
    // Below the archer's 70, so the previewed tower could no longer be paid for. Closing must take
    // it as withdrawn and not try to buy it, which would sound the failure.
    GamePlay_Data::SetMoney(10);
    // The count so far is the baseline; what matters is that closing adds nothing to it.
    int fails = services.Count("click_fail");
    TowerBuilderTable::SetTowerPoint(nullptr);
    EXPECT_EQ(p->towerTry(), nullptr);
    EXPECT_EQ(services.Count("click_fail"), fails) << "closing plays no failure sound";
}

TEST_F(TowerRingsTest, ATouchElsewhereClosesTheRing) {
    Install();
    StartBattle();
    TapOk(kPointPath);
    ASSERT_TRUE(TowerBuilderTable::Instance()->opening());
    driver.TapScreen({5, 5});
    driver.Step(2);
    EXPECT_FALSE(TowerBuilderTable::Instance()->opening());
}

TEST_F(TowerRingsTest, UpgradesFollowTheGoldThroughTheLevelsAndABranch) {
    Install();
    // Exactly the archer's price, which leaves no gold for the first upgrade attempt.
    StartBattle(70);
    BuildWithRing(1);
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->GetTower(0);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(GamePlay_Data::Money(), 0);

    TapOk(kPointPath);
    ASSERT_TRUE(TowerUpgraderTable::IsSelecting(p));
    EXPECT_EQ(TextOf(UpgradePath(1) + "/Price"), "105");
    EXPECT_EQ(EffectOf(UpgradePath(1)), 1.f) << "greyed without the gold";
    TapOk(UpgradePath(1));
    TapOk(UpgradePath(1));
    EXPECT_EQ(t->Level(), (TowerLevel{1, 0, 0})) << "no gold, no upgrade";
    EXPECT_GE(services.Count("click_fail"), 1);

    // The sum of the four upgrades to come, 705, so that each purchase leaves precisely the prices
    // still ahead and the last one ends at 0. A wrong price anywhere would show in the remainder.
    GamePlay_Data::SetMoney(105 + 150 + 200 + 250);
    EXPECT_EQ(EffectOf(UpgradePath(1)), 0.f);
    TapOk(UpgradePath(1));
    TapOk(UpgradePath(1));
    EXPECT_EQ(t->Level(), (TowerLevel{2, 0, 0}));
    EXPECT_EQ(GamePlay_Data::Money(), 150 + 200 + 250);
    EXPECT_EQ(TextOf(std::string(kUpgradeRing) + "/Sell/Cost"), "87") << "the sell value follows the upgrade";

    // Pays 150 and reaches level 3, where the plain upgrades end: the main button stops showing a
    // price and the choice passes to the two branch buttons.
    TapOk(UpgradePath(1));
    TapOk(UpgradePath(1));
    EXPECT_EQ(t->Level(), (TowerLevel{3, 0, 0}));
    EXPECT_EQ(TextOf(UpgradePath(1) + "/Price"), "Extra");
    EXPECT_TRUE(driver.Find(UpgradePath(1) + "/Branch")->activeSelf()) << "the branch panel opens by itself";
    EXPECT_EQ(TextOf(BranchPath(1, 1) + "/Price"), "200");
    EXPECT_EQ(TextOf(BranchPath(1, 2) + "/Price"), "300");

    // Leaves 600 - 150 - 200 = 250, the price of the branch's second node. The choice also closes
    // the other branch for good on this tower.
    TapOk(BranchPath(1, 1));
    TapOk(BranchPath(1, 1));
    EXPECT_EQ(t->Level(), (TowerLevel{4, 1, 1}));
    EXPECT_EQ(GamePlay_Data::Money(), 250);
    EXPECT_EQ(services.Count("branch1_sound"), 1);
    EXPECT_TRUE(driver.Find(BranchPath(1, 2) + "/Deactivate")->activeSelf());
    EXPECT_EQ(TextOf(BranchPath(1, 2) + "/Price"), "") << "the other branch shows no price";

    // The same button now buys the second node of the branch.
    TapOk(BranchPath(1, 1));
    TapOk(BranchPath(1, 1));
    EXPECT_EQ(t->Level(), (TowerLevel{4, 1, 2}));
    EXPECT_EQ(GamePlay_Data::Money(), 0);
    EXPECT_EQ(services.Count("tower_last_upgrade"), 1);
    EXPECT_EQ(TextOf(BranchPath(1, 1) + "/Price"), "Max");

    // Plenty of gold, so that the refusal can come from the level alone.
    GamePlay_Data::SetMoney(1000);
    TapOk(BranchPath(1, 1));
    TapOk(BranchPath(1, 1));
    EXPECT_EQ(t->Level(), (TowerLevel{4, 1, 2})) << "the last node cannot rise";
    EXPECT_EQ(GamePlay_Data::Money(), 1000);

    auto upgraded = Events("tower_upgraded");
    // Two level steps and two branch nodes; the refused attempts before and after them log
    // nothing.
    ASSERT_EQ(upgraded.size(), 4u);
    EXPECT_EQ(upgraded[0]["level"], "(2,0,0)");
    EXPECT_EQ(upgraded[0]["gold"], 105);
    EXPECT_EQ(upgraded[3]["level"], "(4,1,2)");
    EXPECT_EQ(upgraded[3]["gold"], 250);
    EXPECT_EQ(t->cost(), 70 + 105 + 150 + 200 + 250);
}

TEST_F(TowerRingsTest, SellingPaysHalfTheCostAndFreesThePoint) {
    Install();
    // 70 for the archer and 105 for its first upgrade, so the gold is at 0 when the sale begins
    // and whatever is there afterwards is the payment.
    StartBattle(175);
    BuildWithRing(1);
    TapOk(kPointPath);
    TapOk(UpgradePath(1));
    TapOk(UpgradePath(1));
    ASSERT_EQ(Point(kPoint1)->cost(), 175);
    ASSERT_EQ(GamePlay_Data::Money(), 0);
    std::string sell = std::string(kUpgradeRing) + "/Sell";
    EXPECT_EQ(TextOf(sell + "/Cost"), "87");
    // Selling asks for a second tap too. Half of 175 is 87.5, paid as 87.
    TapOk(sell);
    TapOk(sell);
    EXPECT_EQ(GamePlay_Data::Money(), 87);
    EXPECT_EQ(Point(kPoint1)->countTowers(), 0);
    EXPECT_EQ(Point(kPoint1)->state(), TowerState::free);
    EXPECT_FALSE(TowerUpgraderTable::Instance()->opening());
    auto sold = Events("tower_sold");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]["gold"], 87);
    // The event still carries the level of the tower, although the point is already free.
    EXPECT_EQ(sold[0]["level"], "(2,0,0)");
}

TEST_F(TowerRingsTest, TheAddButtonOpensTheBuildRingForTheUpperTower) {
    Install();
    StartBattle(1000);
    BuildWithRing(1);
    TapOk(kPointPath);
    std::string add = std::string(kUpgradeRing) + "/Add";
    ASSERT_TRUE(driver.Find(add)->activeSelf());
    EXPECT_FALSE(driver.Find(add + "/Lock")->activeSelf());
    // Add needs a single tap: it spends nothing and just hands the point over to the build ring.
    TapOk(add);
    ASSERT_TRUE(TowerBuilderTable::IsSelecting(Point(kPoint1)));
    // Open is judged for the point as it stands. On a free point the turret's button is open, on
    // top of an archer it is not.
    EXPECT_TRUE(driver.FindComponent<TowerBuilderItem>(ButtonPath(1))->open);
    EXPECT_FALSE(driver.FindComponent<TowerBuilderItem>(ButtonPath(2))->open) << "the turret does not combine";
    TapOk(ButtonPath(1));
    TapOk(ButtonPath(1));
    EXPECT_EQ(Point(kPoint1)->countTowers(), 2);
    // Two archers at 70 each from 1000.
    EXPECT_EQ(GamePlay_Data::Money(), 860);

    TapOk(kPointPath);
    EXPECT_FALSE(driver.Find(add)->activeSelf()) << "a full stack offers no third tower";
    EXPECT_TRUE(driver.Find(UpgradePath(2))->activeSelf());
}

TEST_F(TowerRingsTest, ABuildRingOpenedOnAFullStackTakesNoGold) {
    Install();
    StartBattle(500);
    TowerPoint* p = Point(kPoint1);
    ASSERT_TRUE(p->Build(Db(TowerID::archer)));
    ASSERT_TRUE(p->Build(Db(TowerID::archer)));
    // Set directly, since a tap on an occupied point would open the upgrade ring instead.
    TowerBuilderTable::SetTowerPoint(p); // as a tutorial may
    TowerBuilderItem* item = driver.FindComponent<TowerBuilderItem>(ButtonPath(1));
    ASSERT_NE(item, nullptr);
    // Select is called twice to go through selection and confirmation as two taps would. The stack
    // is full, so the confirmation has to be refused before any gold is taken.
    item->Select();
    item->Select();
    EXPECT_EQ(p->countTowers(), 2);
    EXPECT_EQ(GamePlay_Data::Money(), 500);
    EXPECT_EQ(services.Count("shovel"), 0);
    EXPECT_GE(services.Count("click_fail"), 1);
    EXPECT_TRUE(Events("tower_built").empty());
}

} // namespace lw::test

namespace lw::test {

TEST_F(TowerRingsTest, AScriptBuildsAndUpgradesByObjectPaths) {
    Install();
    StartBattle(1000);
    ScriptPlayer script;
    std::string text;
    // One JSON object per line, such as {"tap": "GamePlay/Towers/TowerPoints/TowerPoint (1)"}; the
    // button paths appear twice to select and then confirm.
    for (const std::string& path : {std::string(kPointPath), ButtonPath(1), ButtonPath(1), std::string(kPointPath),
                                    UpgradePath(1), UpgradePath(1)})
        text += R"({"tap": ")" + path + "\"}\n";
    // Load returns a value when the text is faulty, so an empty result means that it was accepted.
    ASSERT_FALSE(script.Load(text).has_value());
    // The script acts before each frame and the step then carries the tap out. Four frames beyond
    // the last scripted one let the final tap take effect.
    for (uint64_t f = 1; f <= script.LastFrame() + 4; ++f) {
        script.BeforeFrame(f);
        driver.Step();
    }
    EXPECT_TRUE(Events("script_failed").empty());
    ASSERT_EQ(Events("tower_built").size(), 1u);
    ASSERT_EQ(Events("tower_upgraded").size(), 1u);
    EXPECT_EQ(Point(kPoint1)->GetTower(0)->Level(), (TowerLevel{2, 0, 0}));
    EXPECT_EQ(GamePlay_Data::Money(), 1000 - 70 - 105);
}

// The shortest shift that takes a ring's buttons off the HUD's parts and
// keeps them on a 1000 x 600 screen; the gap past an edge is 1 pixel.
TEST(TowerRingPlacementTest, TheShortestShiftClearsTheCoversAndKeepsTheScreen) {
    struct Case {
        const char* name;
        std::vector<Rect> buttons;
        std::vector<Rect> covers;
        Vector2 shift;
    };
    // Rectangles are x, y, width and height: left spans 100 to 180 on both axes, right 200 to 280
    // across.
    const Rect left{100, 100, 80, 80};
    const Rect right{200, 100, 80, 80};
    // In the corner case the button ends at y = 180 and the counter starts at 160, so 20 plus the
    // one-pixel gap gives -21. Moving left by 31 would clear the first button but push the second
    // into the counter. The wide bar ends at 120, so the buttons go from 100 to 121; the other
    // side would take them off the screen. The screen's own edge needs no gap: -30 moves by 30 to
    // 0. Where nothing fits, the ring stays put.
    const Case cases[] = {
        {"clear where it stands", {left, right}, {{400, 100, 50, 50}}, {0, 0}},
        {"edges touching are clear", {left}, {{180, 100, 50, 50}}, {0, 0}},
        {"a counter over one button's corner", {left, right}, {{150, 160, 40, 100}}, {0, -21}},
        {"the nearer side of a wide bar", {left, right}, {{0, 0, 1000, 120}}, {0, 21}},
        {"back inside the screen's edge", {{-30, 100, 80, 80}}, {}, {30, 0}},
        {"two covers need a step along both axes", {left}, {{170, 0, 100, 600}, {0, 170, 1000, 100}}, {-11, -11}},
        {"no room at all", {left}, {{0, 0, 1000, 600}}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 shift = TowerRingPlacement::Clearance(c.buttons, c.covers, {1000, 600});
        EXPECT_FLOAT_EQ(shift.x, c.shift.x);
        EXPECT_FLOAT_EQ(shift.y, c.shift.y);
    }
}

} // namespace lw::test

namespace lw::test {

// No two buttons a ring shows together share any of their place: the one
// later in sibling order would take every tap meant for the other. Each
// case opens a ring on a point as a player meets it and names the buttons
// it must show, so that a case that shows fewer fails too.
class TowerRingButtonsTest : public SoldierTowerTest {
protected:
    TowerRingButtonsTest() {
        InstallTestTrooper(2, kStandIn);
        // Four kinds, so that every button of the build ring shows.
        GameDatas::SetTowersUsed({TowerID::archer, TowerID::trooper, TowerID::turret, TowerID::wizard});
    }
};

TEST_F(TowerRingButtonsTest, NoTwoShownButtonsOfARingOverlap) {
    // An empty stack stands for the build ring, any other for the upgrade ring. The shown names
    // are listed in sibling order with single blanks between them, as the loop below collects
    // them.
    struct Case {
        const char* name;
        std::vector<TowerID> stack;
        const char* shown;
    };
    const Case cases[] = {
        {"the build ring on a free point", {}, "Button1 Button2 Button3 Button4"},
        {"archers", {TowerID::archer}, "Upgrade1 Add Sell"},
        {"two archers stacked", {TowerID::archer, TowerID::archer}, "Upgrade1 Upgrade2 Sell"},
        {"a barracks", {TowerID::trooper}, "Upgrade1 Add Sell ControlSoldier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins a new battle, so the first point is free again whatever the case before
        // built on it.
        StartBattle();
        TowerPoint* p = Point(kPoint1);
        for (TowerID id : c.stack)
            ASSERT_NE(p->Build(Db(id)), nullptr);
        driver.AdvanceSeconds(2); // a barracks' squad walks out
        if (c.stack.empty())
            TowerBuilderTable::SetTowerPoint(p);
        else
            TowerUpgraderTable::SetTowerPoint(p);
        // A frame runs between opening the ring and reading its buttons' places.
        driver.Step();

        GameObject* ring = driver.Find(c.stack.empty() ? kBuildRing : kUpgradeRing);
        ASSERT_NE(ring, nullptr);
        std::vector<GameObject*> buttons;
        std::string shown;
        // Looks at the ring's direct children, so the branch buttons deeper inside an upgrade
        // button are not compared. Hidden buttons may share a place with shown ones, as they take
        // no taps.
        for (GameObject* b : ring->children())
            if (b->activeInHierarchy()) {
                buttons.push_back(b);
                shown += (shown.empty() ? "" : " ") + b->name;
            }
        EXPECT_EQ(shown, c.shown);
        // j starts after i, so each pair is compared once and no button with itself.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect a = buttons[i]->GetComponent<RectTransform>()->ScreenRect();
                const Rect b = buttons[j]->GetComponent<RectTransform>()->ScreenRect();
                EXPECT_FALSE(a.Overlaps(b)) << buttons[i]->name << " and " << buttons[j]->name;
            }
        // Both rings are closed before the next case starts its battle, so neither keeps a point
        // of the old one selected.
        TowerBuilderTable::SetTowerPoint(nullptr);
        TowerUpgraderTable::SetTowerPoint(nullptr);
    }
}

} // namespace lw::test
