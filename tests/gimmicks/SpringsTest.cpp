#include "gimmicks/GimmickTestSupport.h"

#include "gimmicks/SpringsCannonBall.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/CannonBouncing.h"

namespace lw::test {
namespace {

class SpringsTest : public GimmickTest {};

// A shell rising over the spring passes on and lands where it was aimed; a
// shell falling onto it becomes a bouncing bomb 1.5 to 2 from the spring's
// centre, with the shell's hit, and never lands itself.
TEST_F(SpringsTest, OnlyAFallingShellIsCaughtAndBouncedOn) {
    struct Case {
        const char* what;
        float springX;
        bool caught;
    };
    // The shell flies from x = -4 to x = 4: its arc rises over the first half.
    for (Case c : {Case{"rising over it", -3.85f, false}, Case{"falling onto it", 3.85f, true}}) {
        SCOPED_TRACE(c.what);
        SpringsCannonBall* spring = Gimmick<SpringsCannonBall>("Springs_map", At(c.springX, 0));
        ASSERT_NE(spring, nullptr);
        GameObject* target = Enemy("target", At(4, 0));
        driver.Step();
        Cannon* shell = Shot<Cannon>("Cannon_turret", At(-4, 0));
        ASSERT_NE(shell, nullptr);
        shell->damager = Damager(100);
        shell->Fire(At(4, 0));
        ASSERT_TRUE(RunUntilOff(shell->gameObject()));
        EXPECT_EQ(spring->caught(), c.caught ? 1 : 0);
        EXPECT_FLOAT_EQ(Hp(target), c.caught ? 1000 : 900) << "the caught shell never lands";
        std::vector<GameObject*> bombs = Copies("CannonBouncing_turret");
        ASSERT_EQ(bombs.size(), c.caught ? 1u : 0u);
        if (c.caught) {
            CannonBouncing* bomb = bombs.front()->GetComponent<CannonBouncing>();
            EXPECT_FLOAT_EQ(bomb->damager.damage, 100) << "the shell's hit";
            EXPECT_EQ(bomb->layerOpponent, kEnemyMask);
            ASSERT_TRUE(RunUntilOff(bomb->gameObject()));
            const float d =
                Vector2::Distance(bomb->transform().position().XY(), spring->root.Get()->transform().position().XY());
            EXPECT_GE(d, SpringsCannonBall::kMinDistance - 0.05f);
            EXPECT_LE(d, SpringsCannonBall::kMaxDistance + 0.05f) << "no second bounce";
            EXPECT_EQ(sound.Count("cannon_springs"), 1);
        }
        sound.sounds.clear();
        Destroy(spring->gameObject());
        Destroy(target);
        driver.Step();
    }
}

} // namespace
} // namespace lw::test
