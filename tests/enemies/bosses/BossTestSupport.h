#pragma once
// A battle with a stage boss on its map: the battle flow fixture's test
// enemies (sitters stand until a test knocks them down), the enemies' and
// bosses' components, and the boss templates and skeletons of the game.

#include "battle/BattleFlowTestSupport.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ITowerPointLock.h"
#include "enemies/EnemyComponents.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Templates.h"
#include "support/AllocationCounter.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw::test {

// A tower point as a boss sees it: towers or none, shut or not.
class FakeBossPoint final : public Component, public ITowerPointLock {
public:
    bool towers = true;
    bool shut = false;
    int tornDown = 0;
    std::vector<std::pair<float, std::string>> deactivations;
    std::optional<Vector3> TopTowerPosition() const override {
        return towers ? std::optional<Vector3>(transform().position()) : std::nullopt;
    }
    void Deactivate(float time, std::string effect) override { deactivations.push_back({time, effect}); }
    bool IsDeactivated() const override { return shut; }
    void TearDown(std::string_view) override {
        towers = false;
        ++tornDown;
    }
    void Shut(bool value) override { shut = value; }
};

class BossBattleTest : public BattleFlowTest {
protected:
    BossBattleTest() {
        RegisterEnemyComponents();
        RegisterProjectileComponents();
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = Assets::BuiltInRoot();
        std::filesystem::create_directory_symlink(real / "skeletons", root / "skeletons");
        for (const char* name :
             {"Boss_Eyestone", "Bubble_eyestone", "BubbleBurst_eyestone", "AxitBall_acid", "Axit_acid",
              "LaserShoot_boss", "LaserExplosion_boss", "BurnNode_boss", "RocketPointer_boss", "RocketHint_boss",
              "Explosion_turretHeavy", "SecretBox_boss", "BurnBall_boss", "BurnBallBroken_boss",
              "BallGhidorad_ghidorad", "BallGhidoradHit_ghidorad", "Boss_MachineOctopus", "Boss_Ghidorad2"})
            std::filesystem::create_symlink(real / "templates" / (std::string(name) + ".json"),
                                            root / "templates" / (std::string(name) + ".json"));
        Templates::ClearCache();
    }

    // Pinett's shots and what they leave, from the game's templates.
    static void LinkPinettShots() {
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = Assets::BuiltInRoot();
        for (const char* name :
             {"GhostPinett_pinett", "Roots_pinett", "Hole_towerPoint", "SkullPinett_pinett", "SkullExplosion_pinett"})
            std::filesystem::create_symlink(real / "templates" / (std::string(name) + ".json"),
                                            root / "templates" / (std::string(name) + ".json"));
        Templates::ClearCache();
    }

    // Pinett's three attacks on the clips "ghost", "roots" and "skull",
    // hunting `layers`.
    static std::vector<nlohmann::json> PinettAttackComponents(uint32_t layers) {
        return {{{"type", "Pinett_GhostAttack"},
                 {"stateAttack", "ghost"},
                 {"ghostSource", "GhostPinett_pinett"},
                 {"layerOpponent", layers}},
                {{"type", "Pinett_RootsAttack"},
                 {"stateAttack", "roots"},
                 {"rootsSource", "Roots_pinett"},
                 {"hintSource", "RocketHint_boss"},
                 {"layerOpponent", layers}},
                {{"type", "Pinett_SkullAttack"},
                 {"stateAttack", "skull"},
                 {"skullSource", "SkullPinett_pinett"},
                 {"layerOpponent", layers}}};
    }

    // Calls every wave as soon as it is prepared while `frames` run.
    void CallWaves(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (spawner() && !spawner()->canCallEnemies())
                spawner()->CallNextWave();
            driver.Step();
        }
    }

    // Clears the field and calls waves until wave `n` is out; the next one
    // then waits for the test.
    void CallWave(int n) {
        spawner()->canCallWave = true;
        const bool called = driver.RunUntil(
            [&] {
                KnockDownEnemies();
                if (spawner() && !spawner()->canCallEnemies())
                    spawner()->CallNextWave();
                return Events("wave_called").size() == size_t(n);
            },
            60 * 10);
        spawner()->canCallWave = false;
        ASSERT_TRUE(called);
    }

    // The phases of "boss_phase" recorded so far, in order.
    std::vector<std::string> Phases() const {
        std::vector<std::string> out;
        for (const nlohmann::json& e : Events("boss_phase"))
            out.push_back(e["phase"].get<std::string>());
        return out;
    }

    // Steps `frames` frames with the log's capture (and the test services'
    // sound list) off and expects them to allocate nothing.
    void ExpectNoAllocationOver(int frames) {
        EventLog::SetCapture(false);
        services.recordSounds = false;
        AllocationCounter::Begin();
        for (int f = 0; f < frames; ++f)
            driver.Step();
        const long allocations = AllocationCounter::End();
        EventLog::SetCapture(true);
        services.recordSounds = true;
        EXPECT_EQ(allocations, 0) << (allocations ? AllocationCounter::FirstCallPath() : std::string());
    }

    static Base_Healthy* Health(GameObject* o) { return o ? o->GetComponent<Base_Healthy>() : nullptr; }

    // Knocks down up to `count` live test enemies on the map (all by default).
    static void KnockDownEnemies(int count = 1 << 30) {
        std::vector<TestEnemyDeath*> found;
        Engine::Current()->FindObjectsOfType(found);
        for (TestEnemyDeath* e : found)
            if (Base_Healthy* h = Health(e->gameObject()); h && h->IsLife() && count-- > 0)
                h->KnockedDown();
    }
};

} // namespace lw::test
