/*
 * Fires a homing skill arrow at a standing unit, at one that moves or vanishes in flight, and at a
 * bare point. The fixture builds one source arrow; a test takes an arrow from it, arms it with
 * damage, fires it and steps the driver until the arrow switches itself off. Hits are counted in a
 * file-wide counter that the damage callback raises, so it has to be zero before a count starts.
 */
#include "towers/projectiles/ProjectileTestSupport.h"

#include "towers/projectiles/ArrowFariosArcherSkill.h"

namespace lw::test {
namespace {

int g_skillHits = 0;
void CountSkillHit(GameObject*) {
    ++g_skillHits;
}

class SkillArrowTest : public ProjectileTest {
protected:
    SkillArrowTest() {
        // The counter outlives the fixture, which is built anew for each test, so hits of an
        // earlier test would be counted here.
        g_skillHits = 0;
        GameObject* o = CreateObject("SkillArrow", sources);
        auto* arrow = o->AddComponent<ArrowFariosArcherSkill>();
        arrow->speed = 10;
        arrow->effectFire = "Hit";
        arrow->effectCollision = "Immunity";
        source = o;
    }
    GameObject* source = nullptr;
};

TEST_F(SkillArrowTest, AtATargetItStartsOneUnitOutHomesAndHitsKeepingItsCallback) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(4, 0), .maxHp = 100});
    auto* arrow = Take<ArrowFariosArcherSkill>(source, At(0, 0));
    arrow->damager = Damager(40);
    arrow->onDamaged = Damager::Callback::Function(&CountSkillHit);
    arrow->Fire(enemy);
    // No step has run yet, so Fire itself moved the arrow: from (0, 0) toward (4, 0), one unit out
    // is x = 1.
    EXPECT_NEAR(arrow->transform().position().x, 1, 1e-3) << "one unit toward the aim";
    EXPECT_EQ(ActiveCopies(pool, "Hit"), 1u) << "the launch flash";
    ASSERT_TRUE(driver.RunUntil([&] { return !arrow->gameObject()->activeSelf(); }, 300));
    EXPECT_FLOAT_EQ(Hp(enemy), 60);
    EXPECT_EQ(g_skillHits, 1);
    EXPECT_TRUE(arrow->onDamaged) << "the skill arrow keeps its callback";
    EXPECT_EQ(ActiveCopies(pool, "Immunity"), 1u) << "the end effect";
}

// Homing: it follows a target that moves away and hits it there; one that
// leaves play in flight leaves the arrow to fall where it last was, hitting
// nobody.
TEST_F(SkillArrowTest, ItFollowsAMovingTargetAndFallsWhereAVanishedOneWas) {
    for (bool vanishes : {false, true}) {
        SCOPED_TRACE(vanishes ? "vanishes" : "moves");
        // The fixture is built once for both passes, so the second needs its own reset.
        g_skillHits = 0;
        GameObject* enemy = Spawn({.name = "enemy", .position = At(4, 0), .maxHp = 100});
        auto* arrow = Take<ArrowFariosArcherSkill>(source, At(0, 0));
        arrow->damager = Damager(40);
        arrow->onDamaged = Damager::Callback::Function(&CountSkillHit);
        arrow->Fire(enemy);
        driver.Step(3);
        EXPECT_TRUE(arrow->flying());
        enemy->transform().SetPosition(At(4, 2));
        // This step lets the arrow see the new place before the target goes. Without it the last
        // known place would be y = 0 and the check for y = 2 would fail.
        driver.Step();
        if (vanishes)
            Destroy(enemy);
        ASSERT_TRUE(driver.RunUntil([&] { return !arrow->gameObject()->activeSelf(); }, 300));
        EXPECT_NEAR(arrow->transform().position().y, 2, 0.15f) << "on the target's last place";
        EXPECT_EQ(g_skillHits, vanishes ? 0 : 1);
        // In the other pass the enemy is destroyed and its health can no longer be read.
        if (!vanishes) {
            EXPECT_FLOAT_EQ(Hp(enemy), 60);
        }
    }
}

TEST_F(SkillArrowTest, AtAPointCloseByItStartsOnThePointAndDamagesNothing) {
    // The enemy stands exactly on the aimed point, so its untouched 100 shows that a shot at a
    // point hurts nobody.
    GameObject* enemy = Spawn({.name = "enemy", .position = At(0.5f, 0), .maxHp = 100});
    auto* arrow = Take<ArrowFariosArcherSkill>(source, At(0, 0));
    arrow->damager = Damager(40);
    arrow->Fire(At(0.5f, 0));
    EXPECT_EQ(arrow->transform().position(), At(0.5f, 0)) << "within one unit: on the point";
    driver.Step();
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "it arrives on its first step";
    EXPECT_FLOAT_EQ(Hp(enemy), 100);
}

} // namespace
} // namespace lw::test
