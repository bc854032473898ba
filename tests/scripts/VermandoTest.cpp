#include "enemies/EnemyTestSupport.h"

#include "battle/map/Map.h"
#include "enemies/BuffVermando.h"
#include "platform/Engine.h"
#include "platform/Templates.h"
#include "scripts/ScriptComponents.h"
#include "scripts/Vermando.h"
#include "scripts/VermandoAction.h"

#include <filesystem>
#include <string>

namespace lw::test {
namespace {

constexpr EnemyID kVermandoReplacement = EnemyID::enemy42;

// The shipped set piece on the enemies' fixture map, the replacement kind
// being a plain walker.
class VermandoTest : public EnemyBattleTest {
protected:
    VermandoTest() {
        RegisterScriptComponents();
        std::filesystem::create_symlink(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "scripts",
                                        Assets::Root() / std::filesystem::path("templates") / "scripts");
        Templates::ClearCache();
        Begin({{kFoot, "Enemy_walker"}, {kVermandoReplacement, "Enemy_walker"}});
        // No wave comes by itself: the tests call wave 5 themselves.
        spawner()->canCallWave = false;
        set = Templates::Instantiate("scripts/VermandoSet", Map::Instance()->gameObject());
        EXPECT_NE(set, nullptr);
        set->transform().SetPosition({0, 3, 3});
        vermando = set->Find("Vermando");
        apprentice = set->Find("Apprentice");
        driver.Step();
    }

    static void CallWave(int wave) {
        GamePlay_Data::SetWaveCurrent(wave);
        GamePlay_SpawnEnemies::Instance()->onCallWave.Invoke();
    }
    static size_t Replacements() {
        size_t n = 0;
        for (const nlohmann::json& e : EventLog::OfType("enemy_spawned"))
            n += e["by"] == "vermando";
        return n;
    }
    std::string Out() const {
        const std::vector<nlohmann::json> turns = Events("vermando_turn");
        return turns.empty() ? "" : turns.back()["character"].get<std::string>();
    }

    GameObject* set = nullptr;
    GameObject* vermando = nullptr;
    GameObject* apprentice = nullptr;
};

// The two take turns of 160 s, each hiding before the other comes; the
// Vermando casts its buff on the enemies around it while it is out.
TEST_F(VermandoTest, CharactersTakeTurnsAndTheVermandoBuffsAroundIt) {
    ASSERT_NE(vermando, nullptr);
    EXPECT_EQ(Out(), "Vermando");
    EXPECT_TRUE(vermando->activeSelf());
    EXPECT_FALSE(apprentice->activeSelf());
    GameObject* enemy = Spawn(kFoot, 0, 2);
    ASSERT_NE(enemy, nullptr);
    driver.AdvanceSeconds(2); // appearance 0.8 s, the buff's event 0.6 s into it
    BuffVermando* buff = enemy->GetComponent<BuffVermando>();
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->count(), 1);
    driver.AdvanceSeconds(5);
    EXPECT_EQ(buff->count(), 0) << "a stack lasts 5 s";

    driver.AdvanceSeconds(160 - 7 - 0.5);
    EXPECT_EQ(Out(), "Vermando");
    driver.AdvanceSeconds(1.5); // its hide
    EXPECT_EQ(Out(), "Apprentice");
    EXPECT_FALSE(vermando->activeSelf());
    EXPECT_TRUE(apprentice->activeSelf());
    driver.AdvanceSeconds(161);
    EXPECT_EQ(Out(), "Vermando");
    EXPECT_TRUE(vermando->activeSelf());
    EXPECT_FALSE(apprentice->activeSelf());
    EXPECT_EQ(Events("vermando_turn").size(), 3u);
    EXPECT_EQ(Replacements(), 0u);
}

// Wave 5 whoever is out and whatever they do: the Vermando stands up, at
// once when it is out (a hide under way is dropped), else 2 s after it has
// come back to its spot, and exactly one replacement walks lane 0 of its
// road; later waves bring nothing.
TEST_F(VermandoTest, FifthWaveStandsTheVermandoUpOnceWhoeverIsOut) {
    struct Case {
        const char* name;
        double before; // game seconds before the call
        bool atOnce;
    };
    const Case cases[] = {
        {"the Vermando out", 10, true},
        {"the Vermando hiding", 160.3, true},
        {"the other out", 200, false},
        {"the other hiding", 160.8 + 160.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::ClearCaptured();
        // Each case on a set of its own.
        Destroy(set);
        set = Templates::Instantiate("scripts/VermandoSet", Map::Instance()->gameObject());
        set->transform().SetPosition({1, 3, 3});
        vermando = set->Find("Vermando");
        apprentice = set->Find("Apprentice");
        driver.Step();
        const Vector3 spot = vermando->transform().position();
        driver.AdvanceSeconds(c.before);

        CallWave(5);
        driver.Step();
        EXPECT_EQ(Events("vermando_standup").size(), c.atOnce ? 1u : 0u);
        EXPECT_TRUE(set->GetComponent<VermandoAction>()->turning() == false);
        if (!c.atOnce) {
            driver.AdvanceSeconds(1); // the other's hide
            EXPECT_FALSE(apprentice->activeSelf());
            EXPECT_TRUE(vermando->activeSelf());
            EXPECT_EQ(vermando->transform().position(), spot);
            driver.AdvanceSeconds(1.5);
            EXPECT_EQ(Events("vermando_standup").size(), 0u) << "2 s after it came";
            driver.AdvanceSeconds(0.6);
            EXPECT_EQ(Events("vermando_standup").size(), 1u);
        }
        EXPECT_TRUE(vermando->activeSelf()) << "a hide under way does not take it";
        driver.AdvanceSeconds(2);
        EXPECT_FALSE(vermando->activeSelf());
        ASSERT_EQ(Replacements(), 1u);
        const nlohmann::json spawned = Events("enemy_spawned").back();
        EXPECT_EQ(spawned["enemy"], "enemy42");
        EXPECT_EQ(spawned["road"], 0);
        EXPECT_EQ(spawned["lane"], 0);

        CallWave(5);
        CallWave(6);
        set->GetComponent<VermandoAction>()->Standup();
        driver.AdvanceSeconds(200);
        EXPECT_EQ(Replacements(), 1u);
        EXPECT_FALSE(vermando->activeSelf());
        EXPECT_FALSE(apprentice->activeSelf());
    }
}

} // namespace
} // namespace lw::test
