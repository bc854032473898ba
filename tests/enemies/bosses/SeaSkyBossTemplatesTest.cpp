// The MachineOctopus and Ghidorad2 as the game ships them (their templates
// and skeletons): each plays its fight on its clips' events, and once warm
// a minute of it allocates nothing.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "battle/state/GamePlay_Data.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/BossArrival.h"
#include "enemies/bosses/BossPart_Infomation.h"
#include "enemies/bosses/Ghidorad2.h"
#include "enemies/bosses/Ghidorad2_Destroy.h"
#include "enemies/bosses/MachineOctopus.h"

#include <set>

namespace lw::test {
namespace {

class SeaSkyBossTemplatesTest : public BossBattleTest {
protected:
    GameObject* Unit(Vector3 at) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(1e9f), {0.4f, 0.4f}));
    }
    std::set<std::string> ActedSince(size_t from) const {
        std::set<std::string> out;
        const std::vector<nlohmann::json> actions = Events("boss_action");
        for (size_t i = from; i < actions.size(); ++i)
            out.insert(actions[i]["part"].get<std::string>());
        return out;
    }
};

// The body surfaces and dives; the blow, bubble and box tentacles fight
// first, the rocket and smash ones once the tentacles they wait on are
// dead; every kind of attack comes round in two minutes and the minute
// after allocates nothing.
TEST_F(SeaSkyBossTemplatesTest, TheOctopusFightsWithEveryTentacleAndAllocatesNothingOnceWarm) {
    Install({{{kPopper, 1}}, {{kSitter, 1}}});
    StartBattle();
    GameObject* boss = Templates::Instantiate("Boss_MachineOctopus", Vector3{4.6f, 0.4f, 0.4f});
    ASSERT_NE(boss, nullptr);
    boss->GetComponent<MachineOctopus>()->waveAction = 1;
    for (float x : {-6.f, -2.f, 1.f})
        Unit({x, -2, -2});
    driver.Step(2);
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1) << "the body, once its tentacles are out";

    struct Round {
        const char* name;
        std::vector<const char*> killFirst;
        std::set<std::string> acting;
    };
    for (const Round& r : {Round{"the first three", {}, {"Blow", "Bubble", "Spawn"}},
                           Round{"the two that waited", {"Blow", "Bubble", "Spawn"}, {"Rocket", "Smash"}}}) {
        SCOPED_TRACE(r.name);
        for (const char* part : r.killFirst)
            Health(boss->Find(part))->KnockedDown();
        const size_t before = Events("boss_action").size();
        driver.AdvanceSeconds(150);
        EXPECT_EQ(ActedSince(before), r.acting);
        driver.AdvanceSeconds(5);
        ExpectNoAllocationOver(3600);
    }
    EXPECT_TRUE(Health(boss)->IsLife());
}

// The tentacles and the dragon answer a tap with the parts' panel only
// while they fight: a tentacle still waiting under the water on another
// part, and the dragon before its arrival, show nothing.
TEST_F(SeaSkyBossTemplatesTest, ATapShowsAPartOnlyWhileItFightsInTheOpen) {
    Install({{{kPopper, 1}}, {{kPopper, 1}}, {{kSitter, 1}}});
    StartBattle();
    GameObject* octopus = Templates::Instantiate("Boss_MachineOctopus", Vector3{4.6f, 0.4f, 0.4f});
    GameObject* dragonBoss = Templates::Instantiate("Boss_Ghidorad2", Vector3{0, 0, 0});
    ASSERT_NE(octopus, nullptr);
    ASSERT_NE(dragonBoss, nullptr);
    GameObject* dragon = dragonBoss->Find("Dragon");
    octopus->GetComponent<MachineOctopus>()->waveAction = 1;
    dragon->GetComponent<BossArrival>()->waveAction = 2;
    const auto shown = [](GameObject* part) {
        const BossPart_Infomation* info = part ? part->GetComponent<BossPart_Infomation>() : nullptr;
        return info && info->Shown();
    };
    driver.Step(2);
    EXPECT_FALSE(shown(dragon)) << "the dragon before its wave";
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    driver.AdvanceSeconds(6);
    EXPECT_TRUE(shown(octopus->Find("Blow"))) << "a risen tentacle";
    EXPECT_FALSE(shown(octopus->Find("Rocket"))) << "a tentacle waiting on the bubble one";
    ASSERT_TRUE(driver.RunUntil([this] { return !spawner()->canCallEnemies(); }, 60 * 10));
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([&] { return dragon->GetComponent<Ghidorad2>()->IsVisible(); }, 60 * 10));
    EXPECT_TRUE(shown(dragon)) << "the dragon landed";
}

// The dragon waits off the field, uncounted, until its arrival wave; it
// then lands at position 1. At the last wave it heals and fights every 3 s;
// a minute of each life's fight allocates nothing once warm.
TEST_F(SeaSkyBossTemplatesTest, TheDragonArrivesAtItsWaveAndAllocatesNothingInEitherLife) {
    Install({{{kPopper, 1}}, {{kPopper, 1}}, {{kSitter, 1}}});
    StartBattle();
    GameObject* boss = Templates::Instantiate("Boss_Ghidorad2", Vector3{0, 0, 0});
    ASSERT_NE(boss, nullptr);
    GameObject* dragon = boss->Find("Dragon");
    ASSERT_NE(dragon, nullptr);
    dragon->GetComponent<BossArrival>()->waveAction = 2;
    for (float x : {-4.f, 1.f, 5.f})
        Unit({x, 0, 0});
    driver.Step(2);

    spawner()->CallNextWave();
    driver.AdvanceSeconds(3);
    EXPECT_TRUE(Phases().empty()) << "no arrival at wave 1";
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 0);
    ASSERT_TRUE(driver.RunUntil([this] { return !spawner()->canCallEnemies(); }, 60 * 10));
    spawner()->CallNextWave();
    ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 5));
    ASSERT_EQ(Phases(), std::vector<std::string>{"woke"});
    EXPECT_EQ(GamePlay_Data::WaveCurrent(), 2);
    driver.AdvanceSeconds(1); // the wave's own enemy has gone
    EXPECT_EQ(GamePlay_Data::CountEnemies(), 1);
    ASSERT_TRUE(driver.RunUntil([&] { return dragon->GetComponent<Ghidorad2>()->IsVisible(); }, 60 * 10));
    EXPECT_LT(
        Vector3::Distance(dragon->transform().position(), boss->Find("Positions/Action1")->transform().position()),
        1e-4f)
        << "the first landing is at position 1";

    ASSERT_TRUE(driver.RunUntil([this] { return !spawner()->canCallEnemies(); }, 60 * 10));
    spawner()->CallNextWave();
    for (int lives : {2, 1}) {
        SCOPED_TRACE(lives);
        EXPECT_EQ(dragon->GetComponent<Ghidorad2_Destroy>()->Healthy(), lives);
        driver.AdvanceSeconds(180);
        ExpectNoAllocationOver(3600);
        Health(dragon)->KnockedDown();
        driver.AdvanceSeconds(3);
    }
    EXPECT_GE(Events("boss_action").size(), 60u);
}

} // namespace
} // namespace lw::test
