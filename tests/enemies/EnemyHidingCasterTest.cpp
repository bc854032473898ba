// The hiding caster: it sinks, waits away and rises at attack range to the
// left of its target on the walkable area's edge, throws, and goes back to
// its root when it loses its target; hidden, nothing targets or hurts it.
#include "EnemyTestSupport.h"

#include "enemies/Vermando2_Attack.h"
#include "enemies/Vermando2_Motor.h"
#include "platform/nav/NavMeshArea.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw::test {
namespace {

constexpr EnemyID kCaster = EnemyID::enemy32;
constexpr float kRange = 3.5f;

class HidingCasterTest : public EnemyBattleTest {
protected:
    HidingCasterTest() {
        RegisterProjectileComponents();
        std::ifstream in(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "Enemy_walker.json");
        nlohmann::json t = nlohmann::json::parse(in);
        t["name"] = "test/Caster";
        nlohmann::json kept = nlohmann::json::array();
        for (auto& c : t["components"]) {
            const std::string type = c["type"];
            if (type == "Enemy_MeleeAttack")
                kept.push_back({{"type", "Vermando2_Attack"},
                                {"layerOpponent", 1536},
                                {"stateAttacks", {"attack"}},
                                {"eventAttack", "attack"}});
            else if (type == "Enemy_Motor")
                kept.push_back({{"type", "Vermando2_Motor"}, {"stateHide", "hide"}, {"stateApear", "rise"}});
            else if (type == "ObjectInit" || type == "Enemy_Data" || type == "Body" || type == "BoxCollider2D" ||
                     type == "Base_Healthy" || type == "Base_Affect" || type == "Enemy_Destroy")
                kept.push_back(c);
        }
        t["components"] = kept;
        for (auto& child : t["children"])
            if (child["name"] == "Visual") {
                auto& clips = child["components"][0]["skeleton"]["clips"];
                clips.push_back({{"name", "hide"}, {"duration", 0.5}});
                clips.push_back({{"name", "rise"}, {"duration", 0.5}});
            }
        std::filesystem::create_directories(std::filesystem::path(Assets::Root()) / "templates" / "test");
        std::ofstream(std::filesystem::path(Assets::Root()) / "templates" / "test" / "Caster.json") << t.dump();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        std::filesystem::create_symlink(real / "BallVermando_enemy.json", std::filesystem::path(Assets::Root()) /
                                                                              "templates" / "BallVermando_enemy.json");
        Templates::ClearCache();
    }

    // A field walkable within |x| <= 8, |y| <= 3.
    void BeginCaster() {
        InstallEnemies({{kFoot, "Enemy_walker"}, {kCaster, "test/Caster", 1000, 0, 100, 0, 1, kRange}});
        ResourcesData::Instance()->mapDatabases[0].geometry.walkable.outline = {{-8, -3}, {8, -3}, {8, 3}, {-8, 3}};
        StartBattle();
        driver.Step(2);
    }

    // The caster placed by its stage at `root`, not counted.
    GameObject* Place(Vector3 root) {
        GameObject* e = spawner()->GetEnemy(kCaster);
        e->transform().SetPosition(root);
        e->GetComponent<ObjectInit>()->Init();
        return e;
    }

    static Vermando2_Motor* Motor(GameObject* e) { return e->GetComponent<Vermando2_Motor>(); }
};

// From the target's right or left, deep inside the area or not, it rises on
// the edge point nearest to the spot at its range to the left of the target.
TEST_F(HidingCasterTest, RisesAtRangeLeftOfItsTargetOnTheWalkableEdge) {
    BeginCaster();
    struct Case {
        const char* what;
        Vector3 root;
        Vector3 target;
    };
    const Case cases[] = {
        {"sinking on the target's right", {4, 3, 3}, {2, 2.6f, 2.6f}},
        {"sinking on the target's left", {-0.5f, 3, 3}, {2, 2.6f, 2.6f}},
        {"a goal deep inside the area", {3, 3, 3}, {2, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* ally = Ally(c.target);
        GameObject* e = Place(c.root);
        ASSERT_TRUE(driver.RunUntil([e] { return Motor(e)->isMoving; }, 60 * 3));
        ASSERT_TRUE(driver.RunUntil([e] { return !Motor(e)->isMoving; }, 60 * 10));
        const Vector2 expected = NavMeshArea::Current()->map().NearestEdgePoint({c.target.x - kRange, c.target.y});
        EXPECT_NEAR(e->transform().position().x, expected.x, 0.01f);
        EXPECT_NEAR(e->transform().position().y, expected.y, 0.01f);
        EXPECT_NEAR(std::fabs(e->transform().position().y), 3, 0.01f) << "on the edge";
        e->GetComponent<ObjectInit>()->DestroyObject();
        ally->SetActive(false);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Hidden while it sinks, waits and rises: no finder takes it, no hit hurts it.
// Risen beside its target it throws; without a target it goes back to its root.
TEST_F(HidingCasterTest, HiddenWhileAwayThrowsWhenRisenAndGoesHomeWithoutATarget) {
    BeginCaster();
    GameObject* ally = Ally({0, 2.8f, 2.8f});
    const Vector3 root{1, 3, 3};
    GameObject* e = Place(root);
    ASSERT_TRUE(driver.RunUntil([e] { return Motor(e)->isMoving; }, 60 * 3));
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(Motor(e)->IsVisible());
    Health(e)->TakeDamage(nullptr, Damager(100));
    EXPECT_FLOAT_EQ(Health(e)->currentHp(), Health(e)->maxHp());
    const size_t sounds = boards.sounds.size();
    ASSERT_TRUE(driver.RunUntil([e] { return !Motor(e)->isMoving; }, 60 * 10));
    EXPECT_TRUE(Motor(e)->IsVisible());
    driver.AdvanceSeconds(1);
    EXPECT_NE(std::find(boards.sounds.begin() + std::ptrdiff_t(sounds), boards.sounds.end(), "vermando_attack"),
              boards.sounds.end())
        << "thrown once risen";

    ally->SetActive(false);
    ASSERT_TRUE(driver.RunUntil([e] { return Motor(e)->isMoving; }, 60 * 3));
    ASSERT_TRUE(driver.RunUntil([e] { return !Motor(e)->isMoving; }, 60 * 10));
    EXPECT_NEAR(Vector3::Distance(e->transform().position(), root), 0, 0.01f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Placed by its stage, the caster stands at its root outside the count:
// the battle does not wait for it, and its kill neither lowers the count nor
// enters the log.
TEST_F(HidingCasterTest, ItsStagePlacesItOutsideTheCount) {
    InstallEnemies({{kFoot, "Enemy_walker"}, {kCaster, "test/Caster", 1000, 0, 100, 30, 1, kRange}});
    ResourcesData::Instance()->mapDatabases[0].geometry.placedEnemies = {{kCaster, {2, 3}}};
    StartBattle();
    driver.Step(2);
    std::vector<Vermando2_Motor*> casters;
    Engine::Current()->FindObjectsOfType(casters);
    ASSERT_EQ(casters.size(), 1u);
    GameObject* e = casters[0]->gameObject();
    EXPECT_NEAR(Vector3::Distance(e->transform().position(), {2, 3, 3}), 0, 0.01f);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    const int gold = GamePlay_Data::Money();
    Health(e)->TakeDamage(nullptr, Damager(1e6f));
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    EXPECT_EQ(GamePlay_Data::Money(), gold + 30) << "its price is paid like any kill";
    EXPECT_TRUE(Events("enemy_killed").empty());
    EXPECT_TRUE(Events("enemy_spawned").empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
