// The area strikers: Grad's and Orman's blows on a circle at the striking
// point, Orman's catch of falling shells, and the captain's sweep, which
// lands the same way.
#include "EnemyTestSupport.h"

#include "enemies/Grad_Attack.h"
#include "enemies/Orman_Attack.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/IceCannonBall.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw::test {
namespace {

constexpr EnemyID kGrad = EnemyID::enemy30;
constexpr EnemyID kOrman = EnemyID::enemy31;
// Stage 1, normal level: damage x0.85.
constexpr float kBlow = 100 * 0.85f;

class AreaStrikeTest : public EnemyBattleTest {
protected:
    AreaStrikeTest() {
        RegisterProjectileComponents();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        for (const char* name : {"Cannon_turret", "IceCannonBall_enemy", "Explosion_turret"})
            if (std::filesystem::exists(real / (std::string(name) + ".json")))
                std::filesystem::create_symlink(real / (std::string(name) + ".json"),
                                                std::filesystem::path(Assets::Root()) / "templates" /
                                                    (std::string(name) + ".json"));
        WriteStriker("Grad", "Grad_Attack", "Grad_FindTarget", nullptr);
        WriteStriker("Orman", "Orman_Attack", "Orman_FindTarget", "ShellCatch");
        Templates::ClearCache();
    }

    // The walker with the kit's blow and finder (striking at its own
    // position); Orman also gets its shell trigger of radius 1.
    static void WriteStriker(const std::string& name, const char* attack, const char* finder, const char* catcher) {
        std::ifstream in(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "Enemy_walker.json");
        nlohmann::json t = nlohmann::json::parse(in);
        t["name"] = "test/" + name;
        for (auto& c : t["components"])
            if (c["type"] == "Enemy_MeleeAttack") {
                c["type"] = attack;
                if (catcher)
                    c["sound"] = "orman_hit";
            }
        t["components"].push_back({{"type", finder}, {"layerOpponent", 1536}});
        if (catcher)
            t["children"].push_back({{"name", catcher},
                                     {"components",
                                      {{{"type", "CircleCollider2D"}, {"radius", 1.0}, {"isTrigger", true}},
                                       {{"type", "Orman_DeactiveCannonBall"}}}}});
        std::filesystem::create_directories(std::filesystem::path(Assets::Root()) / "templates" / "test");
        std::ofstream(std::filesystem::path(Assets::Root()) / "templates" / "test" / (name + ".json")) << t.dump();
    }

    void BeginStrikers() {
        Begin({{kFoot, "Enemy_walker"}, {kGrad, "test/Grad", 1000, 0}, {kOrman, "test/Orman", 1000, 0}});
    }

    // The ice balls not yet broken.
    static std::vector<IceCannonBall*> Falling() {
        std::vector<IceCannonBall*> all, out;
        Engine::Current()->FindObjectsOfType(all);
        for (IceCannonBall* b : all)
            if (b->gameObject()->activeInHierarchy() && !b->broken())
                out.push_back(b);
        return out;
    }

    // Plays the blow clip on track 1 and lets its event (at 0.35 s) pass.
    void Blow(GameObject* e, const char* clip = "attack") {
        e->GetComponentInChildren<BaseAnimate>()->ForceAnimation(clip, 1, 1);
        driver.AdvanceSeconds(0.4);
    }
};

// Every opponent on the circle takes the blow, each its own; one whose box
// lies past 0.5 is spared; the blow lands without a target (one that died).
TEST_F(AreaStrikeTest, ABlowHitsEveryOpponentOnItsCircle) {
    BeginStrikers();
    for (EnemyID id : {kGrad, kOrman}) {
        SCOPED_TRACE(int(id));
        GameObject* e = Spawn(id, 0, 10);
        ASSERT_NE(e, nullptr);
        driver.Step(1);
        const Vector3 at = e->transform().position();
        struct Case {
            Vector3 offset;
            bool hit;
        };
        const Case cases[] = {
            {{0.3f, 0, 0}, true}, {{-0.3f, 0.1f, 0.1f}, true}, {{0, -0.3f, -0.3f}, true}, {{0.8f, 0, 0}, false}};
        std::vector<GameObject*> allies;
        for (const Case& c : cases)
            allies.push_back(Ally(at + c.offset, 1000));
        Blow(e);
        for (size_t i = 0; i < allies.size(); ++i)
            EXPECT_FLOAT_EQ(Health(allies[i])->currentHp(), cases[i].hit ? 1000 - kBlow : 1000) << i;
        for (GameObject* a : allies)
            a->SetActive(false);
        e->GetComponent<ObjectInit>()->DestroyObject();
    }
}

// Grad lands on an event of its name from any clip; Orman only while one of
// its attack clips plays, with its one sound.
TEST_F(AreaStrikeTest, OrmanLandsOnlyFromItsAttackClips) {
    BeginStrikers();
    struct Case {
        EnemyID id;
        const char* clip;
        bool hit;
    };
    const Case cases[] = {{kGrad, "attack", true}, {kOrman, "attack", true}, {kOrman, "other", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(int(c.id)));
        GameObject* e = Spawn(c.id, 0, 10);
        ASSERT_NE(e, nullptr);
        e->GetComponent<Enemy_MeleeAttack>()->stateAttacks = {c.clip == std::string("other") ? "run" : "attack"};
        driver.Step(1);
        GameObject* ally = Ally(e->transform().position() + Vector3{0.2f, 0, 0}, 1000);
        Blow(e);
        EXPECT_EQ(Health(ally)->currentHp() < 1000, c.hit);
        if (c.hit && c.id == kOrman) {
            ASSERT_FALSE(boards.sounds.empty());
            EXPECT_EQ(boards.sounds.back(), "orman_hit");
        }
        ally->SetActive(false);
        e->GetComponent<ObjectInit>()->DestroyObject();
    }
}

// A shell falling into Orman's trigger becomes a harmless ice ball; one
// still rising there flies on and bursts where it lands.
TEST_F(AreaStrikeTest, OrmanTurnsFallingShellsIntoIceBalls) {
    BeginStrikers();
    GameObject* orman = Spawn(kOrman, 0, 10);
    ASSERT_NE(orman, nullptr);
    driver.Step(1);
    const Vector3 at = orman->transform().position();
    struct Case {
        const char* what;
        Vector3 from, to;
        bool caught;
    };
    const Case cases[] = {
        {"falling onto it", at + Vector3{-5, 0, 0}, at, true},
        {"rising over it", at, at + Vector3{5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* victim = Ally(c.to, 1000);
        GameObject* shellObject = Templates::Instantiate("Cannon_turret");
        ASSERT_NE(shellObject, nullptr);
        shellObject->transform().SetPosition(c.from);
        Cannon* shell = shellObject->GetComponent<Cannon>();
        shell->damager = Damager(300);
        shell->layerOpponent = EnemyLayers::Mask(EnemyLayers::kAlly);
        shell->Range = 1;
        shell->Fire(c.to);
        ASSERT_TRUE(driver.RunUntil([shellObject] { return !shellObject->activeInHierarchy(); }, 60 * 5));
        const std::vector<IceCannonBall*> balls = Falling();
        EXPECT_EQ(balls.size(), c.caught ? 1u : 0u);
        // Orman's own blows (85) may reach the victim standing on it; the shell's 300 may not.
        EXPECT_EQ(Health(victim)->currentHp() <= 1000 - 300, !c.caught);
        if (c.caught) {
            EXPECT_NEAR(balls.front()->transform().position().x, at.x, 1.1f);
        }
        driver.AdvanceSeconds(3);
        victim->SetActive(false);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test
