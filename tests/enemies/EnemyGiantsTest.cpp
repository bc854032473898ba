// The giant's stamps and blows, and the king crab's jump, summons and shell.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"
#include "enemies/Ispolini_Smash.h"
#include "enemies/KingCrab_Attack.h"
#include "enemies/KingCrab_Healthy.h"
#include "enemies/KingCrab_SummonAction.h"
#include "platform/EventLog.h"
#include "platform/Signal.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshArea.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <algorithm>
#include <set>

namespace lw::test {
namespace {

inline constexpr EnemyID kGiant = EnemyID::enemy44;
inline constexpr EnemyID kCrab = EnemyID::enemy45;

class EnemyGiantsTest : public EnemyBattleTest {
protected:
    EnemyGiantsTest() {
        RegisterProjectileComponents();
        LinkTemplates({"Enemy_giant", "Enemy_kingcrab"});
        m_listener = Ispolini_Smash::onSmash().Add([this] { ++stamps; });
    }
    ~EnemyGiantsTest() override { Ispolini_Smash::onSmash().Remove(m_listener); }

    // A unit of the player's side that can be stunned.
    GameObject* Soldier(Vector3 at, float hp = 1e7f) {
        return IntoPlay(UnitObject("Soldier", EnemyLayers::kAlly, at, HpStats(hp), {0.4f, 0.4f}, /*withAffect*/ true));
    }
    static bool Stunned(GameObject* unit) { return unit->GetComponent<Base_Affect>()->IsStun(); }
    int Sounds(std::string_view key) const {
        return int(std::count(boards.sounds.begin(), boards.sounds.end(), std::string(key)));
    }

    int stamps = 0;

private:
    Signal<>::Id m_listener{};
};

// 7 s, a double stamp (3 s after each), 7 s of rest, then one stamp every
// 7 s plus the animation; the giant stands through the double stamp; with
// canStun off the stamps still ring out but stun nobody.
TEST_F(EnemyGiantsTest, TheGiantsStampsComeOnTheirTimelineAndStunOnlyWhenTheyMay) {
    for (bool canStun : {true, false}) {
        SCOPED_TRACE(canStun ? "stuns" : "canStun off");
        Begin({{kGiant, "Enemy_giant", 1e6f, 0.2f}});
        stamps = 0;
        GameObject* giant = Spawn(kGiant, 1, 5);
        giant->GetComponent<Ispolini_Smash>()->canStun = canStun;
        driver.Step(1);
        const int shakes = Sounds("explosive_type1");
        struct Step {
            double until; // seconds since the spawn
            int stamps;
        };
        double now = 0;
        GameObject* near = nullptr;
        GameObject* far = nullptr;
        for (Step s : {Step{7.5, 0}, Step{7.7, 1}, Step{11.5, 1}, Step{11.7, 2}, Step{22.5, 2}, Step{22.7, 3}}) {
            SCOPED_TRACE(s.until);
            if (s.until > 20 && !near) {
                const Vector3 g = giant->transform().position();
                near = Soldier(g + Vector3{0, 2, 2});
                far = Soldier(g + Vector3{0, 4.5f, 4.5f});
            }
            driver.AdvanceSeconds(s.until - now);
            now = s.until;
            EXPECT_EQ(stamps, s.stamps);
            EXPECT_EQ(Sounds("explosive_type1") - shakes, s.stamps);
        }
        EXPECT_EQ(Stunned(near), canStun);
        EXPECT_FALSE(Stunned(far)) << "4.5 away";
    }
}

TEST_F(EnemyGiantsTest, TheGiantStandsWhileItStampsAndWalksWhileItRests) {
    Begin({{kGiant, "Enemy_giant", 1e6f, 0.5f}});
    GameObject* giant = Spawn(kGiant, 1, 2);
    auto* smash = giant->GetComponent<Ispolini_Smash>();
    driver.AdvanceSeconds(6.9);
    EXPECT_FALSE(smash->action());
    driver.AdvanceSeconds(0.2);
    ASSERT_TRUE(smash->action());
    const float d = Distance(giant);
    driver.AdvanceSeconds(7.7);
    EXPECT_TRUE(smash->action()) << "the double stamp with its pauses";
    EXPECT_NEAR(Distance(giant), d, 1e-3f);
    driver.AdvanceSeconds(0.4);
    EXPECT_FALSE(smash->action());
    driver.AdvanceSeconds(2);
    EXPECT_GT(Distance(giant), d + 0.5f);
}

// Two giants on one map raise the one signal, each at its own stamps.
TEST_F(EnemyGiantsTest, TwoGiantsBothRaiseTheOneStampSignal) {
    Begin({{kGiant, "Enemy_giant", 1e6f, 0.2f}});
    stamps = 0;
    Spawn(kGiant, 0, 2);
    driver.AdvanceSeconds(3);
    Spawn(kGiant, 2, 2);
    driver.AdvanceSeconds(4.7);
    EXPECT_EQ(stamps, 1) << "the first giant's first stamp";
    driver.AdvanceSeconds(3);
    EXPECT_EQ(stamps, 2) << "the second giant's first stamp";
}

// Only an arrow hits the crab in full; every other hit, one without a
// taker included, counts for 30%; the shooter's record stays as it was.
TEST_F(EnemyGiantsTest, OnlyArrowsHitTheKingCrabInFull) {
    Begin({{kCrab, "Enemy_kingcrab", 10000, 0.001f}});
    GameObject* crab = Spawn(kCrab, 1, 5);
    driver.Step(2);
    ASSERT_NE(dynamic_cast<KingCrab_Healthy*>(Health(crab)), nullptr);
    GameObject* arrowObject = CreateObject("Arrow", nullptr, false);
    Arrow* arrow = arrowObject->AddComponent<Arrow>();
    GameObject* cannonObject = CreateObject("Shell");
    Component* shell = cannonObject->AddComponent<FakeShot>();
    struct Case {
        const char* what;
        Component* taker;
        float lost;
    };
    for (const Case& c : {Case{"arrow", arrow, 1000}, Case{"a shell", shell, 300}, Case{"no taker", nullptr, 300}}) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LostToHit(crab, c.taker, 1000), c.lost, 0.5f);
    }
}

// About 30% of the crab's attacks are jumps, which hit their victim twice as
// hard and stun it for 7 s; the blows hit once and ring like swords.
TEST_F(EnemyGiantsTest, TheKingCrabJumpsInAboutThirtyPercentOfItsAttacks) {
    Begin({{kCrab, "Enemy_kingcrab", 1e7f, 0.001f, /*damage*/ 100, 25, 1, /*range*/ 1.0f, /*timeAttack*/ 0.1f},
           {kFoot, "Enemy_walker"}});
    GameObject* crab = Spawn(kCrab, 1, 5);
    driver.Step(2);
    GameObject* soldier = Soldier(crab->transform().position() + Vector3{0.6f, 0, 0});
    driver.AdvanceSeconds(30);
    const int jumps = Sounds("explosive_type2");
    const int blows = Sounds("sword2") + Sounds("sword3");
    ASSERT_GT(jumps + blows, 100);
    const float share = float(jumps) / float(jumps + blows);
    EXPECT_GT(share, 0.2f);
    EXPECT_LT(share, 0.4f);
    const float lost = 1e7f - Health(soldier)->currentHp();
    EXPECT_NEAR(lost, Stats(crab)->damage * float(blows + 2 * jumps), Stats(crab)->damage * 2);
    EXPECT_TRUE(Stunned(soldier));
}

// A jump with nobody near its landing point still rings out and shows its
// ring again.
TEST_F(EnemyGiantsTest, AKingCrabJumpWithNobodyAroundStillRingsOut) {
    Begin({{kCrab, "Enemy_kingcrab", 1e6f, 0.001f}, {kFoot, "Enemy_walker"}});
    GameObject* crab = Spawn(kCrab, 1, 5);
    driver.Step(2);
    GameObject* ring = crab->GetComponent<KingCrab_Attack>()->rangerStun.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->transform().localScale().x, KingCrab_SpecialAttack_FindTarget::kRange);
    const int before = Sounds("explosive_type2");
    crab->GetComponent<KingCrab_Attack>()->JumpNow();
    EXPECT_EQ(Sounds("explosive_type2"), before + 1);
    EXPECT_TRUE(ring->activeSelf());
}

// A summon comes through the shared step 2 ahead of the crab on lanes 0 to
// 2 of its road (clamped to the road's lanes), at a point of the walkable
// area; a scattered point off the area goes to its nearest edge.
TEST_F(EnemyGiantsTest, ASummonJoinsTheCrabsRoadAheadOfItOnTheWalkableArea) {
    for (int lanes : {3, 1}) {
        SCOPED_TRACE(lanes);
        InstallEnemies({{kCrab, "Enemy_kingcrab", 1e6f, 0.001f}, {kFoot, "Enemy_walker", 1000, 0.001f}},
                       {BattleFlowTest::Road(0, lanes)});
        StartBattle();
        driver.Step(2);
        GameObject* strip = CreateObject("Strip", nullptr, false);
        strip->AddComponent<NavMeshArea>()->outlines = {{{-12, -0.2f}, {12, -0.2f}, {12, 0.2f}, {-12, 0.2f}}};
        strip->SetActive(true);
        ASSERT_FALSE(NavMesh::IsWalkable({0, 0.5f}));
        GameObject* crab = spawner()->ReleaseEnemy(kCrab, RoadOf(), 0, 6, {0, 0, 0}, "wave");
        ASSERT_NE(crab, nullptr);
        driver.Step(2);
        auto* summon = crab->GetComponent<KingCrab_SummonAction>();
        const float crabAt = crab->GetComponent<Enemy_Motor>()->currentDistance();
        std::set<int> lanesUsed;
        for (int i = 0; i < 12; ++i) {
            const int count = GamePlay_Data::CountEnemies();
            GameObject* e = summon->Summon();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 1);
            EXPECT_LE(std::abs(e->transform().position().y), 0.2f + 1e-3f);
            EXPECT_FLOAT_EQ(e->transform().position().z, e->transform().position().y);
            const Enemy_Motor* m = e->GetComponent<Enemy_Motor>();
            lanesUsed.insert(m->lane);
            EXPECT_LT(m->lane, lanes);
            EXPECT_NEAR(m->currentDistance(), crabAt + 2, 1e-3f);
        }
        EXPECT_EQ(int(lanesUsed.size()), lanes);
        EXPECT_EQ(Events("enemy_spawned").back()["by"], "summon");
        EXPECT_EQ(Events("enemy_spawned").back()["enemy"], "enemy0");
    }
}

} // namespace
} // namespace lw::test
