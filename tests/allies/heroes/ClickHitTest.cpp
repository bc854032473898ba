/*
 * Taps a foe that carries Click_Hit and compares hp before and after, then taps an object with a
 * collider but nothing that takes damage.
 */
#include "allies/HeroTestSupport.h"

#include "battle/core/Click_Hit.h"
#include "platform/Collider2D.h"

namespace lw::test {
namespace {

using ClickHitTest = HeroTest;

TEST_F(ClickHitTest, ATapHurtsTheTappedObjectOnceWithoutACriticalHit) {
    Install();
    StartScene();
    GameObject* foe = Foe({3, 2, 2}, 1000);
    GameObject* other = Foe({-3, 2, 2}, 1000);
    foe->AddComponent<Click_Hit>()->damage = 70;
    EXPECT_TRUE(driver.TapObject(foe).ok);
    driver.Step();
    // 1000 - 70 = 930; a second or critical hit would leave less.
    EXPECT_FLOAT_EQ(Hp(foe), 930);
    EXPECT_FLOAT_EQ(Hp(other), 1000);
    // Without a damage interface the tap does nothing.
    GameObject* rock = CreateObject("Rock");
    rock->AddComponent<BoxCollider2D>();
    rock->AddComponent<Click_Hit>()->damage = 70;
    driver.TapObject(rock);
    driver.Step();
    EXPECT_FLOAT_EQ(Hp(foe), 930);
}

} // namespace
} // namespace lw::test
