// The shipped alien soldiers against a stand-in alien tower: their own
// stats with the health skill at every spawn, the damage of abilities 1
// and 4 and of the point's multipliers, the blow on every event of the
// attack animations, and the laser's bullet rolling the rope at its hit.

#include "SoldierTestSupport.h"

#include "allies/soldiers/AlienSoldier_Attack.h"
#include "allies/soldiers/AlienSoldier_Data.h"
#include "battle/core/IAlienTower.h"
#include "battle/core/IRope.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw::test {
namespace {

// The soldiers keep their template's stats (no stats record) and read the
// abilities the test sets.
class FakeAlienTower final : public FakeBarracks, public IAlienTower {
public:
    AlienAbilities abilities;

    const BaseData* SoldierStats() const override { return nullptr; }
    AlienAbilities alienAbilities() const override { return abilities; }
};

class AlienSoldierTest : public SoldierFixture {
protected:
    AlienSoldierTest() {
        RegisterProjectileComponents(); // the laser's bullet
        alien = CreateObject("Alien")->AddComponent<FakeAlienTower>();
        barracks = alien;
    }
    static float TemplateDamage(GameObject* s) {
        const auto* data = s->GetComponent<AlienSoldier_Data>();
        const auto* stats = data ? dynamic_cast<const AttackData*>(data->data.get()) : nullptr;
        return stats ? stats->damage : 0;
    }

    FakeAlienTower* alien = nullptr;
};

TEST_F(AlienSoldierTest, ARespawnedSoldierHasTheMaximumHealthOfAFreshOne) {
    alien->healthRatio = 1.25f; // skill 3: 1 + ratioHpAbility3
    GameObject* s = Soldier("Soldier_alien_normals1");
    ASSERT_NE(s, nullptr);
    auto* health = s->GetComponent<Base_Healthy>();
    const float fresh = s->GetComponent<AlienSoldier_Data>()->data->maxHp * 1.25f;
    EXPECT_FLOAT_EQ(health->maxHp(), fresh);
    health->TakeDamage(nullptr, Damager(500));
    health->KnockedDown();
    s->GetComponent<ObjectInit>()->DestroyObject();

    s->SetActive(true);
    Spawn(s);
    EXPECT_FLOAT_EQ(health->maxHp(), fresh) << "scaled once per life, not once more per respawn";
    EXPECT_FLOAT_EQ(health->currentHp(), fresh);
    EXPECT_EQ(s->GetComponent<AlienSoldier_Data>()->alienTower.Get(), static_cast<IAlienTower*>(alien));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With skills 1 and 4 (xDamageAbility1 0.5, ratioDamageAbility4 0.2) a hit
// that triggers ability 1 deals 1.7 times the base, one that does not 1.2
// times; the point's multiplier (an upper turret's 1.2) scales every hit.
TEST_F(AlienSoldierTest, AbilitiesOneAndFourAndThePointsMultiplierScaleTheDamage) {
    struct Case {
        const char* name;
        int chance1;
        float ratio4;
        float xDamage;
        float factor;
    };
    GameObject* s = Soldier("Soldier_alien_normals1");
    auto* attack = s->GetComponent<AlienSoldier_Attack>();
    ASSERT_NE(attack, nullptr);
    const float base = TemplateDamage(s);
    ASSERT_GT(base, 0);
    for (const Case& c : {Case{"no skills", 0, 0, 1, 1}, Case{"ability 1 triggers", 100, 0.2f, 1, 1.7f},
                          Case{"ability 1 misses", 0, 0.2f, 1, 1.2f}, Case{"under an upper turret", 0, 0, 1.2f, 1.2f},
                          Case{"all of them", 100, 0.2f, 1.2f, 1.2f * 1.7f}}) {
        SCOPED_TRACE(c.name);
        alien->abilities = {};
        alien->abilities.percentageAbility1 = c.chance1;
        alien->abilities.xDamageAbility1 = 0.5f;
        alien->abilities.ratioDamageAbility4 = c.ratio4;
        alien->multiplyDamage = c.xDamage;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(attack->damager().damage, base * c.factor, base * 1e-5f);
    }

    // The blow itself lands on an event of the attack animation.
    alien->abilities = {};
    alien->multiplyDamage = 1.2f;
    GameObject* foe = Foe({0.6f, 0, 0});
    auto* foeHealth = foe->GetComponent<Base_Healthy>();
    const float before = foeHealth->currentHp();
    ASSERT_TRUE(driver.RunUntil([&] { return foeHealth->currentHp() < before; }, 600));
    EXPECT_NEAR(before - foeHealth->currentHp(), base * 1.2f, base * 1e-5f);
}

// The laser soldier's bullet carries its damager: the rope of ability 2 is
// rolled when the bullet hits, not when it leaves the gun.
TEST_F(AlienSoldierTest, TheLaserBulletRopesItsVictimAtItsHit) {
    alien->abilities.percentageAbility2 = 100;
    alien->abilities.timeRopeAbility2 = 2.5f;
    GameObject* s = Soldier("Soldier_alien_branch21");
    auto* laser = s->GetComponent<AlienSoldier_Attack_Laser>();
    ASSERT_NE(laser, nullptr);
    GameObject* foe = Foe({0.7f, 0, 0});
    auto* foeHealth = foe->GetComponent<Base_Healthy>();
    auto* rope = foe->GetComponent<IRope>();
    ASSERT_NE(rope, nullptr);
    const float before = foeHealth->currentHp();

    laser->target(foe);
    laser->DamageTarget();
    EXPECT_FALSE(rope->IsRope()) << "the bullet is still on its way";
    EXPECT_FLOAT_EQ(foeHealth->currentHp(), before);
    ASSERT_TRUE(driver.RunUntil([&] { return foeHealth->currentHp() < before; }, 120));
    EXPECT_TRUE(rope->IsRope());
    EXPECT_NEAR(before - foeHealth->currentHp(), TemplateDamage(s), 1);

    // Without the skill nothing ropes (the soldier fights on meanwhile).
    alien->abilities = {};
    driver.AdvanceSeconds(3);
    ASSERT_FALSE(rope->IsRope());
    const float again = foeHealth->currentHp();
    laser->DamageTarget();
    ASSERT_TRUE(driver.RunUntil([&] { return foeHealth->currentHp() < again; }, 120));
    EXPECT_FALSE(rope->IsRope());
}

} // namespace
} // namespace lw::test
