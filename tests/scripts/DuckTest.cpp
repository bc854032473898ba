#include "scripts/Duck.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "scripts/ScriptComponents.h"
#include "towers/TowerTestSupport.h"

#include <vector>

namespace lw::test {
namespace {

// The duck's template on the towers' fixture, with a plain object standing
// in for the map's dragon.
class DuckTest : public TowerBattleTest {
protected:
    void SetUp() override {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        Install();
        StartBattle();
    }

    // A new duck and its dragon, the dragon off.
    void Place() {
        dragon = Templates::Instantiate("test/Target");
        dragon->SetActive(false);
        GameObject* o = Templates::Instantiate("scripts/Duck", Vector3{2, 1, 1});
        duck = o ? o->GetComponent<Duck>() : nullptr;
        if (!duck)
            return;
        duck->ghidorad = ObjectHandle(dragon);
        driver.Step();
    }

    static void CallWave(int wave) {
        GamePlay_Data::SetWaveCurrent(wave);
        GamePlay_SpawnEnemies::Instance()->onCallWave.Invoke();
    }

    Duck* duck = nullptr;
    GameObject* dragon = nullptr;
};

// Only the call that makes the wave number exactly 3 sends the duck away
// and brings the dragon in; other calls leave it idling.
TEST_F(DuckTest, VanishesOnTheThirdWaveCallOnly) {
    struct Case {
        std::vector<int> waves;
        bool vanishes;
    };
    const Case cases[] = {{{1, 2}, false}, {{1, 2, 3}, true}, {{4, 5}, false}, {{3, 3}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waves.size() * 10 + size_t(c.waves.back()));
        Place();
        ASSERT_NE(duck, nullptr);
        for (int wave : c.waves)
            CallWave(wave);
        driver.AdvanceSeconds(3);
        EXPECT_TRUE(duck->gameObject()->activeSelf()) << "the duck waits 4 s first";
        EXPECT_FALSE(dragon->activeSelf());
        driver.AdvanceSeconds(12);
        EXPECT_EQ(duck->gameObject()->activeSelf(), !c.vanishes);
        EXPECT_EQ(dragon->activeSelf(), c.vanishes);
        if (c.vanishes) {
            EXPECT_TRUE(dragon->GetComponent<ObjectInit>()->activate) << "the dragon's spawn protocol ran";
        }
    }
}

} // namespace
} // namespace lw::test
