#include "TowerTestSupport.h"

namespace lw::test {

TEST_F(TowerBattleTest, PointsComeFromTheStageGeometry) {
    Install();
    StartBattle();
    ASSERT_NE(Point(kPoint1), nullptr);
    ASSERT_NE(Point(kPoint3), nullptr);
    EXPECT_EQ(Point(kPoint1)->gameObject()->Path(), "GamePlay/Towers/TowerPoints/TowerPoint1");
    EXPECT_EQ(Point(kPoint3)->transform().position().x, 6);
    EXPECT_EQ(Point("TowerPoint9"), nullptr);
}

TEST_F(TowerBattleTest, BuildAddsATowerAtOnceOnStageOne) {
    Install();
    StartBattle();
    TowerPoint* p = Point(kPoint1);
    Tower* t = p->Build(Db(TowerID::archer));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(p->building());
    EXPECT_EQ(p->state(), TowerState::builded);
    EXPECT_EQ(p->countTowers(), 1);
    EXPECT_EQ(t->Level(), (TowerLevel{1, 0, 0}));
    EXPECT_FLOAT_EQ(p->range(), 3);
    EXPECT_EQ(p->costSell(), 35);
}

} // namespace lw::test
