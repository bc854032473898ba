#include "allies/HeroTestSupport.h"

#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/GamePlay_State.h"
#include "enemies/Ispolini_Smash.h"
#include "scripts/BearMap3.h"
#include "scripts/ScriptComponents.h"
#include "shell/BaseAnimate.h"

namespace lw::test {
namespace {

// The bear of the bear's stage on the heroes' fixture with its shipped
// template; the hero who joins is a second definition of the fixture's
// hero under FariosArcher's id.
class BearMap3Test : public HeroTest {
protected:
    void SetUp() override {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [](ResourcesData& res) {
            std::unique_ptr<HeroDatabase> farios = HeroDatabase::Make(HeroID::fariosArcher);
            farios->sources = {"Hero_andor"};
            farios->avatars = {"hero_andor_avatar0"};
            farios->iconMainSkill = "hero_andor_main";
            farios->data = std::make_unique<AndorData>();
            res.heroDatabases.push_back(std::move(farios));
        });
        StartScene();
        ASSERT_TRUE(WalkIn());
        state = CreateObject("State")->AddComponent<GamePlay_State>();
        GameObject* stage = Templates::Instantiate("scripts/Bear");
        ASSERT_NE(stage, nullptr);
        bear = stage->GetComponentInChildren<BearMap3>();
        ASSERT_NE(bear, nullptr);
        animate = bear->gameObject()->GetComponentInChildren<BaseAnimate>();
        ASSERT_NE(animate, nullptr);
        driver.Step();
    }

    GamePlay_State* state = nullptr;
    BearMap3* bear = nullptr;
    BaseAnimate* animate = nullptr;
};

// Smashes 1 and 2 hit the bear; the third breaks the hive, slows the battle
// while it falls and brings FariosArcher into slot 2 with his skill off and
// the battle at full speed again; a fourth changes nothing.
TEST_F(BearMap3Test, ThirdSmashBreaksTheHiveAndFariosArcherJoinsOnce) {
    HeroUI* slot = HeroTable::GetHeroUI(2);
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->hero.Get(), nullptr);
    for (int smash = 1; smash <= 2; ++smash) {
        SCOPED_TRACE(smash);
        Ispolini_Smash::onSmash().Invoke();
        driver.Step();
        EXPECT_TRUE(animate->IsAnimation(bear->stateHit, 1));
        EXPECT_TRUE(animate->IsAnimation(bear->stateIdles[0], 0));
        driver.AdvanceSeconds(1);
    }
    EXPECT_EQ(slot->hero.Get(), nullptr);

    Ispolini_Smash::onSmash().Invoke();
    driver.Step();
    EXPECT_TRUE(animate->IsAnimation(bear->stateHiveBroken, 0));
    bool slowed = false;
    for (int frame = 0; frame < 60 * 10 && !slot->hero.Get(); ++frame) {
        driver.Step();
        slowed = slowed || state->IsSlowMotion();
    }
    EXPECT_TRUE(slowed);
    EXPECT_FALSE(state->IsSlowMotion());
    ASSERT_NE(slot->hero.Get(), nullptr);
    EXPECT_TRUE(bear->heroJoined());
    EXPECT_FALSE(slot->skillManager.Get() && slot->skillManager.Get()->gameObject()->activeSelf());
    const GameObject* joined = slot->hero.Get();

    Ispolini_Smash::onSmash().Invoke();
    driver.AdvanceSeconds(3);
    EXPECT_EQ(bear->countHit, 4);
    EXPECT_FALSE(animate->IsAnimation(bear->stateHit, 1));
    EXPECT_FALSE(animate->IsAnimation(bear->stateHiveBroken, 0));
    EXPECT_EQ(slot->hero.Get(), joined);
    EXPECT_FALSE(state->IsSlowMotion());
}

// The fall cut off between its two events (the bear gone mid-fall's
// slow part) still leaves the battle at full speed once the hero is
// brought in.
TEST_F(BearMap3Test, HeroArrivalTurnsSlowMotionOff) {
    state->SetIsSlowMotion(true);
    bear->InitHero();
    EXPECT_FALSE(state->IsSlowMotion());
    const GameObject* joined = HeroTable::GetHeroUI(2)->hero.Get();
    EXPECT_NE(joined, nullptr);
    bear->InitHero();
    EXPECT_EQ(HeroTable::GetHeroUI(2)->hero.Get(), joined) << "the hero arrives once";
}

} // namespace
} // namespace lw::test
