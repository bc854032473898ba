/*
 * Checks the two information panels of the upgrade ring, both in what they write and in where they
 * stand. The text tests hand a panel a tower kind and a level through Setup and read the labels
 * back from the scene, so the figures are checked as the player sees them. The placement tests
 * work on the tower panel: SetTarget opens it beside an anchor and takes the screen's measures,
 * and KeepClear then shifts a proposed place off a ring's box and back onto the screen. SetTarget
 * therefore has to run before the measures are read.
 */
#include "TowerTestSupport.h"

#include "data/AttackData.h"
#include "data/TrooperDatabase.h"
#include "platform/Camera.h"
#include "platform/ui/Text.h"
#include "towers/TowerUpgradeInfomation.h"
#include "towers/TrooperUpgradeInfomation.h"

namespace lw::test {

namespace {

constexpr const char* kPanel = "GamePlay/Towers/Rings/TowerInformation";
constexpr const char* kTrooperPanel = "GamePlay/Towers/Rings/TrooperInformation";

} // namespace

class TowerInformationTest : public TowerBattleTest {
protected:
    // A missing label gives a marker text and not a null access. The marker also differs from the
    // empty string, which is a valid result for a level without stats.
    std::string TextOf(const char* panel, const char* label) {
        Text* t = driver.FindComponent<Text>(std::string(panel) + "/" + label);
        return t ? t->text : "<no text>";
    }
};

TEST_F(TowerInformationTest, TheTowerPanelDescribesTheLevelAButtonWouldBuy) {
    Install();
    StartBattle();
    auto* panel = driver.FindComponent<TowerUpgradeInfomation>(kPanel);
    ASSERT_NE(panel, nullptr);
    struct Case {
        float damage;
        float timeAttack;
        float range;
        const char* damageText;
        const char* speedText;
        const char* rangeText;
    };
    // Speed is attacks per second, the inverse of the attack time: 1 / 0.8 = 1.25 and 1 / 2 =
    // 0.50. An attack time of 0 must show 0.00 and not a division by zero.
    for (const Case& c : {Case{10000, 0.8f, 3, "8 - 12", "1.25", "3.00"}, Case{2000, 2, 4.25f, "1 - 4", "0.50", "4.25"},
                          Case{100, 0, 2.5f, "1 - 2", "0.00", "2.50"}}) {
        SCOPED_TRACE(c.damageText);
        // The row holds price, range, attack time and damage. The kind lives for one round, so the
        // panel is set up and read within it.
        auto kind = Kind(TowerID::archer, "test/TowerArcher", {{70, c.range, c.timeAttack, c.damage}}, {}, {});
        panel->Setup(*kind, {1, 0, 0});
        EXPECT_EQ(TextOf(kPanel, "Name"), "Archer Tower");
        EXPECT_EQ(TextOf(kPanel, "Describe"), "Level 1: shoots fast arrows at ground and air.");
        EXPECT_EQ(TextOf(kPanel, "Damage"), c.damageText);
        EXPECT_EQ(TextOf(kPanel, "Speed"), c.speedText);
        EXPECT_EQ(TextOf(kPanel, "Range"), c.rangeText);
    }
    panel->Setup(Db(TowerID::archer), {4, 2, 2});
    EXPECT_EQ(TextOf(kPanel, "Damage"), "") << "a level without stats shows no figures";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerInformationTest, TheTrooperPanelShowsItsSoldiersFigures) {
    Install();
    StartBattle();
    auto* panel = driver.FindComponent<TrooperUpgradeInfomation>(kTrooperPanel);
    ASSERT_NE(panel, nullptr);
    // The row carries just a price and a range. The damage, speed and health expected below can
    // come only from the soldier added next, who stands first in the list as level 1 does among
    // the levels.
    auto kind = Kind(TowerID::trooper, "test/TowerTrooper", {{70, 2}}, {}, {});
    auto soldier = std::make_unique<AttackData>();
    soldier->damage = 2000;
    soldier->timeAttack = 0.8f;
    soldier->maxHp = 1500;
    static_cast<TrooperDatabase&>(*kind).soldierDataNormals.push_back(std::move(soldier));
    panel->Setup(*kind, {1, 0, 0});
    EXPECT_EQ(TextOf(kTrooperPanel, "Name"), "Barracks");
    EXPECT_EQ(TextOf(kTrooperPanel, "Damage"), "1 - 4");
    EXPECT_EQ(TextOf(kTrooperPanel, "Speed"), "1.25");
    // Health is shortened by thousands: 1500 reads as 1.5k.
    EXPECT_EQ(TextOf(kTrooperPanel, "Healthy"), "1.5k");
}

TEST_F(TowerInformationTest, APanelBesideAButtonNearTheRightEdgeFlipsToItsLeft) {
    Install();
    StartBattle();
    auto* panel = driver.FindComponent<TowerUpgradeInfomation>(kPanel);
    Camera* ui = Camera::Find("ui");
    ASSERT_TRUE(panel && ui);
    GameObject* anchor = CreateObject("Anchor");
    const Vector3 c = ui->transform().position();
    struct Case {
        float dx;
        bool flipped;
    };
    // The orthographic size is half the view's height, so 1.7 of them lies close to the right edge
    // on a wide screen: at 16 to 9 the half width is about 1.78.
    for (const Case& k : {Case{0, false}, Case{ui->orthographicSize * 1.7f, true}}) {
        SCOPED_TRACE(k.dx);
        anchor->transform().SetPosition({c.x + k.dx, c.y, 0});
        panel->SetTarget(anchor);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        // Flipping mirrors the offset about the anchor: the same distance is taken off its x and
        // not added.
        float expected = k.flipped ? c.x + k.dx - panel->offset.x : c.x + k.dx + panel->offset.x;
        EXPECT_NEAR(panel->transform().position().x, expected, 1e-4);
    }
    panel->Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Against a ring's box, a panel that would cover it moves beside it on its
// own side, or on the other side when its side has no room; and it stays on
// the screen.
TEST_F(TowerInformationTest, APanelMovesOffItsRingAndStaysOnTheScreen) {
    Install();
    StartBattle();
    auto* panel = driver.FindComponent<TowerUpgradeInfomation>(kPanel);
    ASSERT_NE(panel, nullptr);
    GameObject* anchor = CreateObject("Anchor");
    panel->SetTarget(anchor); // takes the screen's measures
    const Vector3 c = panel->root();
    const Vector2 half = panel->rootExtents();
    const Vector2 e = panel->extents();
    const Vector2 ring{1.4f, 1.2f}; // the ring's half size
    struct Case {
        const char* name;
        float ringX;  // the ring's centre, from the screen's
        float placeX; // where the anchoring put the panel, from the ring's
        float placeY; // from the screen's centre
        float x;      // where it must end, from the ring's centre
        float y;
    };
    // The nearest clear place to the right, from the ring's centre: half the ring, a gap of 0.05
    // and half the panel. To the left it is the same figure negated.
    const float right = ring.x + 0.05f + e.x;
    // The lowest place on the screen, from its centre: the panel's lower edge then rests on the
    // screen's.
    const float bottom = -half.y + e.y;
    // In the two cases without room the ring's centre is set its half width in from the edge. The
    // ring touches the edge, nothing fits on that side, and the panel has to cross over. A place
    // that is already clear must come back unchanged.
    const Case cases[] = {
        {"beside, clear", 0, ring.x + e.x + 0.5f, 0, ring.x + e.x + 0.5f, 0},
        {"over its right side", 0, 2, 0, right, 0},
        {"over its left side", 0, -2, 0, -right, 0},
        {"right side, no room", half.x - ring.x, 2, 0, -right, 0},
        {"left side, no room", -half.x + ring.x, -2, 0, right, 0},
        {"below the screen", 0, ring.x + e.x + 0.5f, -half.y, ring.x + e.x + 0.5f, bottom},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Vector2 centre{c.x + k.ringX, c.y};
        // The box goes in as its lower left and upper right corners. In x the case's figures count
        // from the ring's centre, in y from the screen's.
        Vector3 out = panel->KeepClear({centre.x + k.placeX, c.y + k.placeY, 0}, centre - ring, centre + ring);
        EXPECT_NEAR(out.x, centre.x + k.x, 1e-4);
        EXPECT_NEAR(out.y, c.y + k.y, 1e-4);
    }
}

} // namespace lw::test
