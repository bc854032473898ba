// Pinett's three attacks on one object of the test's own, each with a 1 s
// clip whose event comes at 0.5 s, hunting the player's units.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Pinett_Attacks.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw::test {
namespace {

class PinettAttacksTest : public BossBattleTest {
protected:
    PinettAttacksTest() {
        ComponentRegistry::Register<FakeBossPoint>("FakeBossPoint");
        LinkPinettShots();
        Install({{{kSitter, 1}}});
        StartBattle();
        const uint32_t allies = EnemyLayers::Mask(EnemyLayers::kAlly);
        auto clip = [](const char* name) {
            return nlohmann::json{{"name", name}, {"duration", 1}, {"events", {{{"name", "hit"}, {"time", 0.5}}}}};
        };
        nlohmann::json tree = {{"name", "Pinett"},
                               {"layer", EnemyLayers::kEnemy},
                               {"position", {6, 0, 0}},
                               {"components", PinettAttackComponents(allies)},
                               {"children",
                                {{{"name", "Look"},
                                  {"components",
                                   {{{"type", "SkeletonAnimation"},
                                     {"skeleton", {{"clips", {clip("ghost"), clip("roots"), clip("skull")}}}}},
                                    {{"type", "BaseAnimate"}}}}}}}};
        m_boss = Templates::FromJson(tree, "pinett");
        EXPECT_NE(m_boss, nullptr) << (errors.empty() ? "" : errors.back());
        driver.Step(2);
    }
    template <class T> T* Attack() const { return m_boss->GetComponent<T>(); }
    GameObject* Unit(Vector3 at) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(1e6f), {0.4f, 0.4f}));
    }
    GameObject* Point(Vector3 at, bool towers) {
        GameObject* o = IntoPlay(UnitObject("Point", EnemyLayers::kAlly, at, HpStats(1e6f), {0.4f, 0.4f}));
        o->AddComponent<FakeBossPoint>()->towers = towers;
        return o;
    }
    static size_t Made(const char* source) {
        GameObject* s = ProjectileSources::Get(source);
        return s ? PoolingManager::Instance()->CountMade(s) : 0;
    }

private:
    GameObject* m_boss = nullptr;
};

// With three targets the volley sends three ghosts at them, one each, and
// the fourth to a point of the map.
TEST_F(PinettAttacksTest, AVolleyWithThreeTargetsSendsItsFourthGhostToAPoint) {
    std::vector<Base_Healthy*> units;
    for (float x : {-6.f, -2.f, 2.f})
        units.push_back(Health(Unit({x, -3, -3})));
    Attack<Pinett_GhostAttack>()->Attack();
    driver.AdvanceSeconds(0.7f);
    EXPECT_EQ(Made("GhostPinett_pinett"), 4u);
    driver.AdvanceSeconds(8);
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(units[i]->currentHp(), 1e6f - Pinett_GhostAttack::kDamage) << "one ghost each";
    }
}

// The roots take the first point that holds towers and mark it; a point
// that lost its towers before the event grows no roots and gives its marker
// back; the area hit reaches every unit either way.
TEST_F(PinettAttacksTest, RootsGrowOnlyOnAPointThatStillHoldsTowers) {
    auto* roots = Attack<Pinett_RootsAttack>();
    GameObject* sold = Point({-4, 2, 2}, true);
    roots->Attack();
    ASSERT_EQ(roots->target.Get(), sold);
    GameObject* hint = roots->hintObj.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->transform().parent(), &sold->transform()) << "the marker sits on the point";
    sold->GetComponent<FakeBossPoint>()->towers = false;
    driver.AdvanceSeconds(1);
    EXPECT_EQ(Made("Roots_pinett"), 0u);
    EXPECT_FALSE(hint->activeSelf()) << "the marker goes back";
    EXPECT_FLOAT_EQ(Health(sold)->currentHp(), 1e6f - Pinett_RootsAttack::kDamage) << "the area hit still comes";

    GameObject* kept = Point({2, -2, -2}, true);
    roots->Attack();
    ASSERT_EQ(roots->target.Get(), kept) << "the sold point is passed over";
    driver.AdvanceSeconds(0.6f);
    EXPECT_EQ(Made("Roots_pinett"), 1u);
    EXPECT_EQ(roots->target.Get(), nullptr);
}

// The skull flies at the best target; without one only its sound plays.
TEST_F(PinettAttacksTest, TheSkullNeedsATarget) {
    Attack<Pinett_SkullAttack>()->Attack();
    driver.AdvanceSeconds(1);
    EXPECT_EQ(Made("SkullPinett_pinett"), 0u);
    EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "pinett_skullAttack"), 1);
    Unit({-3, 0, 0});
    Attack<Pinett_SkullAttack>()->Attack();
    driver.AdvanceSeconds(0.6f);
    EXPECT_EQ(Made("SkullPinett_pinett"), 1u);
}

} // namespace
} // namespace lw::test
