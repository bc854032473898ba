#include "enemies/EnemyTestSupport.h"

#include "battle/map/Map.h"
#include "enemies/Enemy_HellFire.h"
#include "enemies/Enemy_Motor.h"
#include "platform/Templates.h"
#include "scripts/ScriptComponents.h"
#include "scripts/VermanMap5.h"
#include "scripts/VermanMap5_BuffHellFire.h"
#include "scripts/VermanMap5_ThrowSkull.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace lw::test {
namespace {

constexpr EnemyID kVermanHandOver = EnemyID::enemy13;
// The shipped set's spot he fights from, from where he waits.
const Vector3 kVermanWait{6, -4, -4};
const Vector3 kVermanFight{6 - 2.5f, -4 + 3.3f, -4 + 3.3f};

// The shipped Verman of map 5 on the enemies' fixture map (a normal road
// along y = 0 and, unless a case leaves it out, a special one along y = -4),
// the hand-over kind being a plain walker. No wave comes by itself: the
// tests set the wave number.
class VermanMap5Test : public EnemyBattleTest {
protected:
    VermanMap5Test() {
        RegisterScriptComponents();
        RegisterProjectileComponents();
        std::filesystem::create_symlink(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "scripts",
                                        Assets::Root() / std::filesystem::path("templates") / "scripts");
        LinkTemplates({"Cannon_enemy", "Explosion_turret"});
    }

    static RoadDefinition SpecialRoad() {
        RoadDefinition r = Road(-4, 1);
        r.name = "Special0";
        r.wayType = WayType::special;
        return r;
    }

    void Place(bool withSpecialRoad = true) {
        std::vector<RoadDefinition> roads{Road(0)};
        if (withSpecialRoad)
            roads.push_back(SpecialRoad());
        InstallEnemies({{kFoot, "Enemy_walker", 1000, 0.001f}, {kVermanHandOver, "Enemy_walker"}}, roads);
        StartBattle();
        driver.Step(2);
        spawner()->canCallWave = false;
        GameObject* set = Templates::Instantiate("scripts/VermanMap5", Map::Instance()->gameObject());
        ASSERT_NE(set, nullptr);
        set->transform().SetPosition(kVermanWait);
        verman = set->Find("Verman");
        driver.Step();
    }

    Vector3 At() const { return verman->transform().position(); }
    static size_t HandOvers() {
        size_t n = 0;
        for (const nlohmann::json& e : EventLog::OfType("enemy_spawned"))
            n += e["by"] == "verman";
        return n;
    }

    GameObject* verman = nullptr;
};

void VermanMap5ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// He comes out once the wave is 2 or more and leaves once it is 4 or more,
// also when the frames never see 2 or 4; leaving, he hands over to one
// enemy13 on the special road, once.
TEST_F(VermanMap5Test, ComesOutAtWaveTwoAndHandsOverAtWaveFourEvenPastThem) {
    struct Case {
        const char* name;
        std::initializer_list<int> waves; // each for one frame, then held
    };
    const Case cases[] = {
        {"each wave in turn", {1, 2, 3, 4}},
        {"waves 2 and 4 never seen", {1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place();
        int comeOut = 0;
        for (int wave : c.waves) {
            GamePlay_Data::SetWaveCurrent(wave);
            driver.Step();
            if (wave >= 2 && !comeOut++) {
                driver.AdvanceSeconds(1.5); // vanish and appear
                VermanMap5ExpectNear(At(), kVermanFight);
                EXPECT_EQ(HandOvers(), 0u);
            }
        }
        driver.AdvanceSeconds(1.5);
        VermanMap5ExpectNear(At(), kVermanWait);
        ASSERT_EQ(HandOvers(), 1u);
        const nlohmann::json spawned = EventLog::OfType("enemy_spawned").back();
        EXPECT_EQ(spawned["enemy"], "enemy13");
        EXPECT_EQ(spawned["lane"], 0);
        std::vector<Enemy_Motor*> motors;
        driver.engine().FindObjectsOfType(motors);
        int onSpecial = 0;
        for (const Enemy_Motor* m : motors)
            onSpecial += m->path == &(*Map::GetWays(WayType::special, MovementType::road))[0];
        EXPECT_EQ(onSpecial, 1);
        GamePlay_Data::SetWaveCurrent(6);
        driver.AdvanceSeconds(10);
        EXPECT_EQ(HandOvers(), 1u);
        EventLog::ClearCaptured();
    }
}

// A map without a special road: he leaves all the same and hands over to
// nobody, with the fault logged.
TEST_F(VermanMap5Test, WithoutASpecialRoadHeLeavesAndHandsOverToNobody) {
    Place(/*withSpecialRoad*/ false);
    GamePlay_Data::SetWaveCurrent(4);
    driver.AdvanceSeconds(4);
    VermanMap5ExpectNear(At(), kVermanWait);
    EXPECT_TRUE(verman->GetComponent<VermanMap5>()->handedOver());
    EXPECT_EQ(HandOvers(), 0u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("special road"), std::string::npos) << errors.back();
    errors.clear();
}

// The hell fire goes to the first five of the units found (those found when
// the skill began), the skull to where its target stands at the throw; with
// nobody in reach neither acts.
TEST_F(VermanMap5Test, SkillsActOnWhomTheyFoundAndNobodyElse) {
    Place();
    auto* buff = verman->GetComponent<VermanMap5_BuffHellFire>();
    auto* skull = verman->GetComponent<VermanMap5_ThrowSkull>();
    EXPECT_FALSE(buff->Action()) << "nobody within 7";
    EXPECT_FALSE(skull->Action());

    std::vector<GameObject*> walkers;
    for (int i = 0; i < 8; ++i)
        walkers.push_back(Spawn(kFoot, i % 3, 10 + 0.5f * float(i)));
    driver.Step();
    ASSERT_TRUE(buff->Action());
    ASSERT_EQ(buff->targets.size(), 5u);
    driver.AdvanceSeconds(0.7); // the clip's event 0.5 s in
    int burning = 0;
    for (GameObject* w : walkers)
        burning += w->GetComponent<Enemy_HellFire>()->IsHellFire();
    EXPECT_EQ(burning, 5);
    for (const ObjectHandle& t : buff->targets)
        EXPECT_TRUE(t.Get()->GetComponent<Enemy_HellFire>()->IsHellFire());

    GameObject* ally = Ally(At() + Vector3{-2, 1, 1});
    ASSERT_TRUE(skull->Action());
    const Vector3 moved = At() + Vector3{-4, 2, 2};
    ally->transform().SetPosition(moved);
    const float full = Health(ally)->currentHp();
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(full - Health(ally)->currentHp(), VermanMap5_ThrowSkull::kDamage);
}

} // namespace
} // namespace lw::test
