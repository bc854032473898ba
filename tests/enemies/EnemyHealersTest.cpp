// The enemies whose second, timed action works on their neighbours: the
// octopus's and warlock's heals, the Verman's hell fire, its own end and the
// claim of its body, the Vermando's buff and Poseidon's black clouds.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/flow/GamePlay_Tutorials_Map6.h"
#include "battle/items/ItemTable.h"
#include "battle/items/ItemTableItem.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "enemies/BuffVermando.h"
#include "enemies/Enemy_HellFire.h"
#include "enemies/Octopus_HealthBuffs.h"
#include "enemies/Poseidon_LockTowerAction.h"
#include "enemies/Verman_BuffHellFire.h"
#include "enemies/Verman_Die.h"
#include "enemies/Verman_Life.h"
#include "enemies/Vermando_Buff.h"
#include "enemies/Warlock_HealthBuffs.h"
#include "platform/Collider2D.h"
#include "platform/EventLog.h"
#include "shell/BaseAnimate.h"
#include "shell/TimeGame.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <functional>
#include <optional>

namespace lw::test {
namespace {

inline constexpr EnemyID kOctopus = EnemyID::enemy40;
inline constexpr EnemyID kWarlock = EnemyID::enemy41;
inline constexpr EnemyID kVerman = EnemyID::enemy10;
inline constexpr EnemyID kVermando = EnemyID::enemy42;
inline constexpr EnemyID kPoseidon = EnemyID::enemy43;

// A tower point as the cloud sees it: with or without a tower, recording
// each shut-down.
class FakeLockPoint final : public Component, public ITowerPointLock {
public:
    bool built = false;
    std::vector<float> deactivations;
    std::optional<Vector3> TopTowerPosition() const override {
        return built ? std::optional<Vector3>(transform().position()) : std::nullopt;
    }
    void Deactivate(float time, std::string) override { deactivations.push_back(time); }
    bool IsDeactivated() const override { return false; }
    void TearDown(std::string_view) override {}
    void Shut(bool) override {}
};

// The sixth stage's tutorial as a stage would install it: records its hints.
class TestMap6Tutorial final : public GamePlay_Tutorials_Map6 {
public:
    std::vector<Vector3> hints;
    std::function<bool()> until;
    void Hint(Vector3 position, std::function<bool()> condition) override {
        hints.push_back(position);
        until = std::move(condition);
    }
};

class EnemyHealersTest : public EnemyBattleTest {
protected:
    EnemyHealersTest() {
        RegisterProjectileComponents();
        ComponentRegistry::Register<FakeLockPoint>("FakeLockPoint");
        LinkTemplates({"Enemy_octopus", "Enemy_warlock", "Enemy_verman", "Enemy_vermando", "Enemy_poseidon",
                       "Cannon_enemy", "BallVermando_enemy", "BlackCloud_enemy"});
    }
    ~EnemyHealersTest() override { TimeGame::SetTimeScale(1); }

    // The kinds at a crawl, so that neighbours stay where they were put.
    void BeginStill(std::vector<EnemyKind> kinds) {
        for (EnemyKind& k : kinds)
            k.speed = 0.001f;
        Begin(std::move(kinds));
    }

    static float HpShare(GameObject* e) { return Health(e)->currentHp() / Health(e)->maxHp(); }
    static void SetHpShare(GameObject* e, float share) { Health(e)->SetCurrentHp(Health(e)->maxHp() * share); }
    static bool Burning(GameObject* e) { return e->GetComponent<Enemy_HellFire>()->IsHellFire(); }
    static bool Playing(GameObject* e, const char* clip, int track) {
        return e->GetComponentInChildren<BaseAnimate>(true)->IsAnimation(clip, track);
    }
};

// Alone or with company: each heal gives every unit within 5 and the healer
// itself its share of its own maximum hp; a unit farther off gets none.
TEST_F(EnemyHealersTest, HealersHealThemselvesAndTheirNeighboursByTheirShareOnTime) {
    struct Case {
        const char* what;
        EnemyID healer;
        double seconds;
        float own;       // the healer's hp share after `seconds`, from 0.1
        float neighbour; // a walker 2 ahead, from 0.1
    };
    const Case cases[] = {
        {"octopus before its first heal", kOctopus, 6.9, 0.1f, 0.1f},
        {"octopus's first heal (7 s, event 0.5 s in)", kOctopus, 7.7, 0.4f, 0.4f},
        {"octopus's second heal", kOctopus, 15.7, 0.7f, 0.7f},
        {"warlock's first of four heals", kWarlock, 10.4, 0.25f, 0.25f},
        {"warlock's four heals in a row", kWarlock, 12.2, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeginStill({{c.healer, c.healer == kOctopus ? "Enemy_octopus" : "Enemy_warlock"}, {kFoot, "Enemy_walker"}});
        GameObject* healer = Spawn(c.healer, 1, 5);
        GameObject* near = Spawn(kFoot, 1, 7);
        GameObject* far = Spawn(kFoot, 1, 11);
        ASSERT_TRUE(healer && near && far) << (errors.empty() ? "" : errors.front());
        driver.Step(2);
        for (GameObject* e : {healer, near, far})
            SetHpShare(e, 0.1f);
        driver.AdvanceSeconds(c.seconds);
        EXPECT_NEAR(HpShare(healer), c.own, 0.01f);
        EXPECT_NEAR(HpShare(near), c.neighbour, 0.01f);
        EXPECT_NEAR(HpShare(far), 0.1f, 0.01f) << "6 away: out of reach";
    }
}

// The octopus and the warlock stand while they heal; the octopus alone may
// still strike meanwhile.
TEST_F(EnemyHealersTest, HealersStandWhileHealing) {
    Begin({{kOctopus, "Enemy_octopus"}, {kWarlock, "Enemy_warlock"}});
    GameObject* octopus = Spawn(kOctopus, 0, 1);
    GameObject* warlock = Spawn(kWarlock, 2, 1);
    driver.AdvanceSeconds(7.2);
    ASSERT_TRUE(Playing(octopus, "heal", 2));
    const float o = Distance(octopus);
    driver.AdvanceSeconds(0.5);
    EXPECT_NEAR(Distance(octopus), o, 1e-3f) << "stands while healing";
    driver.AdvanceSeconds(0.5);
    EXPECT_GT(Distance(octopus), o + 0.1f) << "walks on after";
    driver.AdvanceSeconds(2.2);
    ASSERT_TRUE(Playing(warlock, "heal", 2));
    const float w = Distance(warlock);
    driver.AdvanceSeconds(1.5);
    EXPECT_NEAR(Distance(warlock), w, 1e-3f);
}

// A warlock's blow heals it by its attack's damage, whatever its target took.
TEST_F(EnemyHealersTest, AWarlockBlowHealsItByItsAttackDamage) {
    Begin({{kWarlock, "Enemy_warlock", 10000, 0.001f, /*damage*/ 300}});
    GameObject* warlock = Spawn(kWarlock, 1, 10);
    driver.Step(2);
    GameObject* ally = Ally(warlock->transform().position() + Vector3{0.5f, 0, 0});
    Health(warlock)->SetCurrentHp(5000);
    const float allyBefore = Health(ally)->currentHp();
    ASSERT_TRUE(driver.RunUntil([&] { return Health(ally)->currentHp() < allyBefore; }, 600));
    EXPECT_NEAR(Health(warlock)->currentHp(), 5000 + Stats(warlock)->damage, 1);
    EXPECT_GT(Stats(warlock)->damage, 0);
}

// Seven units in reach: the first five of the search (the nearest) burn;
// none in reach: nothing plays, and a unit that comes is found within 1 s.
TEST_F(EnemyHealersTest, TheVermanSetsHellFireOnTheFirstFiveOfItsSearchOnly) {
    BeginStill({{kVerman, "Enemy_verman"}, {kFoot, "Enemy_walker"}});
    GameObject* verman = Spawn(kVerman, 1, 3);
    std::vector<GameObject*> walkers;
    for (int i = 0; i < 7; ++i)
        walkers.push_back(Spawn(kFoot, 1, 3.5f + 0.5f * float(i)));
    driver.AdvanceSeconds(7.7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Burning(walkers[size_t(i)]), i < 5);
    }
    EXPECT_FALSE(Burning(verman)) << "not itself";

    BeginStill({{kVerman, "Enemy_verman"}, {kFoot, "Enemy_walker"}});
    GameObject* lonely = Spawn(kVerman, 1, 2);
    driver.AdvanceSeconds(7.5);
    EXPECT_FALSE(Playing(lonely, "buff", 1)) << "nobody to buff";
    GameObject* late = Spawn(kFoot, 1, 3);
    driver.AdvanceSeconds(1.7);
    EXPECT_TRUE(Burning(late));
}

// After 200 s of game time the Verman falls by itself: one enemy less, its
// price paid, and a body that can be claimed, as after a kill.
TEST_F(EnemyHealersTest, AVermanDiesByItselfAfterItsLifeAndLeavesAClaimableBody) {
    BeginStill({{kVerman, "Enemy_verman", 1000, 1, 100, /*price*/ 60}});
    GameObject* verman = Spawn(kVerman, 1, 2);
    driver.AdvanceSeconds(100);
    EXPECT_TRUE(Health(verman)->IsLife());
    EXPECT_NEAR(verman->GetComponent<Verman_Life>()->timeLeft(), 100, 0.1f);
    driver.AdvanceSeconds(99.8);
    EXPECT_TRUE(Health(verman)->IsLife());
    const int money = GamePlay_Data::Money();
    const int count = GamePlay_Data::CountEnemies();
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(Health(verman)->IsLife());
    EXPECT_EQ(GamePlay_Data::Money(), money + 60);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(verman->GetComponent<Verman_Die>()->canClaim());
    EXPECT_TRUE(verman->activeInHierarchy());
}

// The body goes to the item bar as one more hell fire: tapped, or by itself
// after 7 s of real time, also with the game paused.
TEST_F(EnemyHealersTest, AVermanBodyIsClaimedByATapOrAfterSevenRealSeconds) {
    struct Case {
        const char* what;
        bool tap;
        bool paused;
    };
    for (const Case& c : {Case{"tapped", true, false}, Case{"by its timer", false, false},
                          Case{"by its timer while paused", false, true}}) {
        SCOPED_TRACE(c.what);
        BeginStill({{kVerman, "Enemy_verman"}});
        ItemDatabase hellFire;
        hellFire.itemID = ItemID::hellfire;
        hellFire.maxUsed = 3;
        ResourcesData::Instance()->itemDatabases.push_back(hellFire);
        GameObject* barObject = CreateObject("TestItemBar");
        GameObject* button = CreateObject("Button", barObject, false);
        button->AddComponent<ItemTableItem>();
        ItemTable* bar = barObject->AddComponent<ItemTable>();
        bar->itemTableItemSource = ObjectHandle(button);
        driver.Step(2);
        ASSERT_EQ(ItemTable::Instance(), bar);
        ASSERT_EQ(bar->GetItemTableItem(ItemID::hellfire), nullptr);

        GameObject* verman = spawner()->ReleaseEnemy(kVerman, RoadOf(), 1, 2, {0, 0, 0}, "wave");
        ASSERT_NE(verman, nullptr);
        driver.Step(2);
        const size_t bonuses = Events("item_bonus").size();
        const size_t kills = Events("enemy_killed").size();
        const int price = Stats(verman)->price;
        Health(verman)->KnockedDown();
        if (c.paused)
            TimeGame::SetTimeScale(0);
        if (c.tap) {
            driver.AdvanceSeconds(1);
            ASSERT_TRUE(verman->GetComponent<Verman_Die>()->canClaim());
            Vector2 at;
            ASSERT_TRUE(driver.ScreenPointOf(verman, at));
            driver.TapScreen(at);
            driver.Step(1);
        } else {
            driver.AdvanceRealSeconds(6.8);
            EXPECT_TRUE(verman->activeInHierarchy());
            driver.AdvanceRealSeconds(0.4);
        }
        EXPECT_FALSE(verman->activeInHierarchy()) << "the body is gone";
        TimeGame::SetTimeScale(1);
        driver.AdvanceSeconds(2);
        ItemTableItem* entry = bar->GetItemTableItem(ItemID::hellfire);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Quantity(), 1);
        EXPECT_EQ(entry->countPlus, 1);
        ASSERT_EQ(Events("item_bonus").size(), bonuses + 1);
        EXPECT_EQ(Events("item_bonus").back()["item"], "hellfire");
        EXPECT_EQ(Events("item_bonus").back()["count"], 1);
        ASSERT_EQ(Events("enemy_killed").size(), kills + 1);
        EXPECT_EQ(Events("enemy_killed").back()["gold"], price) << "paid at the fall, not at the claim";
    }
}

// Where the stage has its tutorial, a fallen Verman's body is pointed at,
// 0.7 above it, until the body is gone; then it comes 1 nearer the camera.
TEST_F(EnemyHealersTest, TheSixthStagesTutorialPointsAtAFallenVermansBody) {
    TestMap6Tutorial tutorial;
    GamePlay_Tutorials_Map6::Install(&tutorial);
    BeginStill({{kVerman, "Enemy_verman"}});
    GameObject* verman = Spawn(kVerman, 1, 2);
    driver.Step(2);
    const Vector3 at = verman->transform().position();
    Health(verman)->KnockedDown();
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(tutorial.hints.empty()) << "not before the fall's clip is over";
    driver.AdvanceSeconds(0.5);
    ASSERT_EQ(tutorial.hints.size(), 1u);
    EXPECT_NEAR(tutorial.hints[0].x, at.x, 1e-3f);
    EXPECT_NEAR(tutorial.hints[0].y, at.y + 0.7f, 1e-3f);
    EXPECT_NEAR(verman->transform().position().z, at.z - 1, 1e-3f);
    EXPECT_FALSE(tutorial.until());
    driver.AdvanceRealSeconds(7.2);
    EXPECT_TRUE(tutorial.until()) << "the body is gone";
    GamePlay_Tutorials_Map6::Install(nullptr);
}

// An execution takes a living Verman off at once and leaves no body.
TEST_F(EnemyHealersTest, AnExecutedVermanLeavesNoBody) {
    BeginStill({{kVerman, "Enemy_verman"}});
    GameObject* verman = spawner()->ReleaseEnemy(kVerman, RoadOf(), 1, 2, {0, 0, 0}, "wave");
    ASSERT_NE(verman, nullptr);
    driver.Step(2);
    const int money = GamePlay_Data::Money();
    const int count = GamePlay_Data::CountEnemies();
    ASSERT_TRUE(verman->GetComponent<IEnemyExecution>()->Execute());
    driver.Step(1);
    EXPECT_FALSE(verman->activeInHierarchy());
    EXPECT_EQ(GamePlay_Data::Money(), money);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    ASSERT_FALSE(Events("enemy_killed").empty());
    EXPECT_EQ(Events("enemy_killed").back()["by"], "execution");
    EXPECT_EQ(Events("enemy_killed").back()["gold"], 0);
}

// Every 12 s the Vermando buffs every unit within 7 for 10 s.
TEST_F(EnemyHealersTest, TheVermandoBuffsEveryoneWithinSeven) {
    BeginStill({{kVermando, "Enemy_vermando"}, {kFoot, "Enemy_walker"}});
    GameObject* vermando = Spawn(kVermando, 1, 2);
    GameObject* near = Spawn(kFoot, 0, 8);
    GameObject* far = Spawn(kFoot, 0, 10);
    auto buffed = [](GameObject* e) {
        const BuffVermando* b = e->GetComponent<BuffVermando>();
        return b && b->IsBuff();
    };
    driver.AdvanceSeconds(11.8);
    EXPECT_FALSE(buffed(near));
    driver.AdvanceSeconds(0.8);
    EXPECT_TRUE(buffed(near));
    EXPECT_FALSE(buffed(far));
    EXPECT_TRUE(vermando->activeInHierarchy());
    driver.AdvanceSeconds(10);
    EXPECT_FALSE(buffed(near)) << "10 s later it ends";
}

// Poseidon's cloud goes to the first built point within 5; an empty or
// locked point (no tower) is passed over, and without one it looks again
// every 0.5 s.
TEST_F(EnemyHealersTest, PoseidonShutsDownOnlyABuiltPointNearIt) {
    BeginStill({{kPoseidon, "Enemy_poseidon"}});
    GameObject* poseidon = Spawn(kPoseidon, 1, 8);
    driver.Step(2);
    const Vector3 at = poseidon->transform().position();
    auto point = [&](const char* name, float dx, bool built) {
        GameObject* p = CreateObject(name);
        p->transform().SetPosition(at + Vector3{dx, 1.5f, 0});
        p->AddComponent<CircleCollider2D>()->radius = 0.6f;
        p->GetComponent<CircleCollider2D>()->isTrigger = true;
        p->AddComponent<FakeLockPoint>()->built = built;
        return p->GetComponent<FakeLockPoint>();
    };
    FakeLockPoint* empty = point("EmptyPoint", -1, false);
    FakeLockPoint* locked = point("LockedPoint", 1, false);
    driver.AdvanceSeconds(21);
    auto* action = poseidon->GetComponent<Poseidon_LockTowerAction>();
    EXPECT_EQ(action->target.Get(), nullptr);
    FakeLockPoint* built = point("BuiltPoint", 2, true);
    FakeLockPoint* farBuilt = point("FarPoint", 7, true);
    driver.AdvanceSeconds(0.6);
    EXPECT_EQ(action->target.Get(), built->gameObject()) << "found within the next 0.5 s";
    driver.AdvanceSeconds(2);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(built->deactivations, std::vector<float>{5});
    EXPECT_TRUE(empty->deactivations.empty());
    EXPECT_TRUE(locked->deactivations.empty());
    EXPECT_TRUE(farBuilt->deactivations.empty());
}

} // namespace
} // namespace lw::test
