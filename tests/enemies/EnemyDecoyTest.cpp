// The chicken form and the spider web: the enemy hides behind a pooled
// decoy that takes its hits for it.
#include "EnemyTestSupport.h"

#include "battle/core/Base_FindTarget.h"
#include "enemies/EnemyDecoy.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_BloodBarTarget.h"
#include "enemies/Enemy_Chicken.h"
#include "enemies/Enemy_SpiderWeb.h"

namespace lw::test {
namespace {

using EnemyDecoyTest = EnemyBattleTest;

// Two spells of 3 s, 1 s apart: a chicken from the first until 4 s after
// it, one chicken object, and the enemy stands still meanwhile.
TEST_F(EnemyDecoyTest, OverlappingChickenSpellsKeepOneChickenUntilTheLastEnds) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}});
    GameObject* e = Spawn(kFoot, 0, 2);
    driver.Step(1);
    auto* chicken = e->GetComponent<Enemy_Chicken>();
    chicken->ToChicken(3);
    EnemyDecoy* decoy = chicken->decoy();
    ASSERT_NE(decoy, nullptr);
    EXPECT_FALSE(e->GetComponent<Enemy_Activate>()->isActivate);
    EXPECT_NEAR(Vector3::Distance(decoy->transform().position(), e->transform().position()), 0, 1e-4f);
    const float start = Distance(e);
    driver.AdvanceSeconds(1);
    chicken->ToChicken(3);
    EXPECT_EQ(chicken->decoy(), decoy) << "a single chicken";
    driver.AdvanceSeconds(2.5);
    EXPECT_TRUE(chicken->IsChicken());
    EXPECT_FLOAT_EQ(Distance(e), start) << "a chicken does not walk";
    driver.AdvanceSeconds(0.6);
    EXPECT_FALSE(chicken->IsChicken());
    EXPECT_FALSE(e->GetComponent<Enemy_Activate>()->isActivate) << "shown again once the chicken has gone";
    driver.AdvanceSeconds(0.4);
    EXPECT_TRUE(e->GetComponent<Enemy_Activate>()->isActivate);
    EXPECT_FALSE(decoy->gameObject()->activeInHierarchy());
    driver.AdvanceSeconds(1);
    EXPECT_GT(Distance(e), start + 0.5f) << "walks on";
}

// A hit of 100 on a chicken costs the enemy 200 hp, on a web 100; a hit on
// the hidden enemy itself costs nothing; a finder finds the decoy, not the enemy.
TEST_F(EnemyDecoyTest, HitsOnTheDecoyReachTheHiddenEnemy) {
    Begin({{kFoot, "Enemy_walker", 1000, 0, 100, 30}});
    for (bool web : {false, true}) {
        GameObject* e = Spawn(kFoot, 0, 8);
        driver.Step(1);
        if (web)
            e->GetComponent<Enemy_SpiderWeb>()->ToSpiderWeb(5);
        else
            e->GetComponent<Enemy_Chicken>()->ToChicken(5);
        EnemyDecoy* decoy =
            web ? e->GetComponent<Enemy_SpiderWeb>()->decoy() : e->GetComponent<Enemy_Chicken>()->decoy();
        ASSERT_NE(decoy, nullptr);
        const float hp = Health(e)->currentHp();
        Health(e)->TakeDamage(nullptr, Damager(100));
        EXPECT_FLOAT_EQ(Health(e)->currentHp(), hp) << "hidden from direct hits";
        decoy->TakeDamage(nullptr, Damager(100));
        EXPECT_FLOAT_EQ(Health(e)->currentHp(), hp - (web ? 100 : 200)) << (web ? "web" : "chicken");
        EXPECT_FLOAT_EQ(decoy->GetCurrentHp(), Health(e)->currentHp());
        // The enemy's hp bar stands over its decoy.
        auto* bar = decoy->gameObject()->GetComponentInChildren<Enemy_BloodBarTarget>(true);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
        ASSERT_NE(bar->fill.Get(), nullptr);
        EXPECT_NEAR(bar->fill.Get()->transform().localScale().x, Health(e)->currentHp() / Health(e)->maxHp(), 1e-4f);

        // The kill through the decoy pays the gold and shows the enemy for its death.
        const int gold = GamePlay_Data::Money();
        decoy->TakeDamage(nullptr, Damager(1e6f));
        EXPECT_EQ(GamePlay_Data::Money(), gold + 30);
        EXPECT_TRUE(e->GetComponent<Enemy_Activate>()->isActivate);
        EXPECT_FALSE(decoy->gameObject()->activeInHierarchy());
        driver.AdvanceSeconds(3);
    }
}

TEST_F(EnemyDecoyTest, ChickenAndWebExcludeEachOtherAndABossIsWebbedForAFifth) {
    Begin({{kFoot, "Enemy_walker", 1000, 1}, {kBig, "Enemy_brute", 1000, 1}});
    GameObject* e = Spawn(kFoot, 0, 2);
    driver.Step(1);
    e->GetComponent<Enemy_Chicken>()->ToChicken(2);
    e->GetComponent<Enemy_SpiderWeb>()->ToSpiderWeb(2);
    EXPECT_FALSE(e->GetComponent<Enemy_SpiderWeb>()->IsSpiderWeb()) << "no web on a chicken";
    driver.AdvanceSeconds(3);
    e->GetComponent<Enemy_SpiderWeb>()->ToSpiderWeb(2);
    e->GetComponent<Enemy_Chicken>()->ToChicken(2);
    EXPECT_TRUE(e->GetComponent<Enemy_SpiderWeb>()->IsSpiderWeb());
    EXPECT_FALSE(e->GetComponent<Enemy_Chicken>()->IsChicken()) << "no chicken in a web";

    const_cast<EnemyDatabase*>(ResourcesData::GetEnemyDatabase(kBig))->boss = true;
    GameObject* boss = Spawn(kBig, 1, 2);
    driver.Step(1);
    boss->GetComponent<Enemy_SpiderWeb>()->ToSpiderWeb(5);
    driver.AdvanceSeconds(0.9);
    EXPECT_TRUE(boss->GetComponent<Enemy_SpiderWeb>()->IsSpiderWeb());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(boss->GetComponent<Enemy_SpiderWeb>()->IsSpiderWeb()) << "held 1 s";
}

} // namespace
} // namespace lw::test
