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
    for (const Case& c : {Case{10000, 0.8f, 3, "8 - 12", "1.25", "3.00"}, Case{2000, 2, 4.25f, "1 - 4", "0.50", "4.25"},
                          Case{100, 0, 2.5f, "1 - 2", "0.00", "2.50"}}) {
        SCOPED_TRACE(c.damageText);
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
    for (const Case& k : {Case{0, false}, Case{ui->orthographicSize * 1.7f, true}}) {
        SCOPED_TRACE(k.dx);
        anchor->transform().SetPosition({c.x + k.dx, c.y, 0});
        panel->SetTarget(anchor);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        float expected = k.flipped ? c.x + k.dx - panel->offset.x : c.x + k.dx + panel->offset.x;
        EXPECT_NEAR(panel->transform().position().x, expected, 1e-4);
    }
    panel->Close();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

} // namespace lw::test
