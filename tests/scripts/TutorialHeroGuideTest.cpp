/*
 * Plays the guided hero steps, a move order and a skill drop, and checks when each one ends and
 * what it leaves behind. SetUp puts a walked-in hero, the battle state and the tutorial template
 * in one scene. Run starts a step as a coroutine that raises a flag at its end. The tests then
 * step the driver, give the hero an order or switch it off, and compare the flag, the hand and the
 * time scale.
 */
#include "allies/HeroTestSupport.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/state/GamePlay_State.h"
#include "platform/Time.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/GamePlay_Tutorials_HeroGuide.h"
#include "scripts/Hand.h"
#include "scripts/ScriptComponents.h"

#include <string>

namespace lw::test {
namespace {

Routine IEHeroGuideTestAwait(Routine step, bool* ended) {
    co_await step;
    *ended = true;
}

// Andor on the heroes' small fixture, with the lessons' talk and hand on its
// HUD and the battle state that freezes game time.
class TutorialHeroGuideTest : public HeroTest {
protected:
    void SetUp() override {
        RegisterScriptComponents();
        assets().LinkFolder("templates/scripts");
        Install();
        StartScene();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the tests can
        // use guide and hand unchecked.
        ASSERT_TRUE(WalkIn());
        CreateObject("State")->AddComponent<GamePlay_State>();
        GameObject* tutorial = Templates::Instantiate("scripts/Tutorial", driver.Find("GamePlay/HUD"));
        ASSERT_NE(tutorial, nullptr);
        driver.Step();
        guide = tutorial->GetComponent<GamePlay_Tutorials_HeroGuide>();
        hand = tutorial->GetComponentInChildren<Hand>(true);
        ASSERT_NE(guide, nullptr);
        ASSERT_EQ(&GamePlay_Tutorials_HeroHandle::Instance(), guide) << "the lessons' form is the installed one";
    }
    // The flag is a fixture member and is not reset here, so run one step at a time and clear it
    // before a second.
    void Run(Routine step) { guide->StartCoroutine(IEHeroGuideTestAwait(std::move(step), &ended)); }
    // The player closes the bubble: one tap shows the whole text, the next closes it.
    void DismissBubble() {
        for (int i = 0; i < 2; ++i) {
            // A failed ASSERT leaves just this helper, which is why callers wrap it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(driver.Tap("GamePlay/HUD/Tutorial/BubbleGirl"));
            driver.Step();
        }
    }

    GamePlay_Tutorials_HeroGuide* guide = nullptr;
    Hand* hand = nullptr;
    bool ended = false;
};

TEST_F(TutorialHeroGuideTest, MoveHeroWaitsForAnyOrderThenForTheWalk) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "running");
        ended = false;
        Run(guide->MoveHero(Hero(), Vector3{2, -2, 0}, pause));
        driver.Step();
        EXPECT_EQ(Time::timeScale() == 0, pause);
        ASSERT_NO_FATAL_FAILURE(DismissBubble());
        driver.Step();
        ASSERT_TRUE(hand->gameObject()->activeSelf());
        EXPECT_EQ(Events("tutorial_hint").back()["path"], Hero()->Path());
        // Counted in real time because game time stands still in the paused pass.
        driver.AdvanceRealSeconds(0.5);
        EXPECT_FALSE(ended);

        // An order elsewhere than the hint ends the hint as well.
        const Vector3 elsewhere = pause ? Vector3{-1, -1, 0} : Vector3{1, 0, 0};
        // The hint was for (2, -2), so a step that waited for that goal would hang here.
        HeroPart<Ally_Motor>()->SetDestination(elsewhere, {}, 1);
        driver.Step();
        EXPECT_FALSE(hand->gameObject()->activeSelf());
        EXPECT_GT(Time::timeScale(), 0.f);
        ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 60 * 10));
        // Read as soon as the flag turns true: x within 0.01 of the order shows that the step
        // ended on arrival.
        EXPECT_NEAR(HeroPos().x, elsewhere.x, 1e-2);
    }
}

TEST_F(TutorialHeroGuideTest, UseSkillHeroFreezesUntilTheSkillIsDropped) {
    HeroSkillUI_SkillManager* charges = Charges();
    ASSERT_NE(charges, nullptr);
    const Vector3 goal{1, 0, 0};
    Run(guide->UseSkillHero(Hero(), charges->gameObject(), goal));
    driver.Step();
    EXPECT_EQ(Time::timeScale(), 0.f);
    ASSERT_TRUE(hand->gameObject()->activeSelf());
    Hero_ActiveSkill* skill = Hero()->GetComponentInChildren<Hero_ActiveSkill>();
    EXPECT_TRUE(skill->fixPositionData.first);
    driver.AdvanceRealSeconds(1);
    EXPECT_FALSE(ended);

    ASSERT_TRUE(Slot()->UseSkill(goal));
    driver.Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_GT(Time::timeScale(), 0.f);
}

TEST_F(TutorialHeroGuideTest, AGoneHeroEndsTheMoveWithTimeReleased) {
    GameObject* hero = Hero();
    // Started with pause on, so the time check at the end sees a real release.
    Run(guide->MoveHero(hero, Vector3{2, -2, 0}, true));
    ASSERT_NO_FATAL_FAILURE(DismissBubble());
    hero->SetActive(false);
    ASSERT_TRUE(driver.RunUntil([&] { return ended; }, 60));
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_GT(Time::timeScale(), 0.f);
}

} // namespace
} // namespace lw::test
