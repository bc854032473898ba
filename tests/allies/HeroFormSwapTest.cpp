#include "pets/PetTestSupport.h"

#include "battle/controls/HeroGetMovement.h"
#include "battle/core/Body.h"
#include "battle/core/IHeroSkill.h"
#include "battle/hud/HeroSkillUI.h"
#include "battle/hud/HeroUIGetMovement.h"
#include "battle/hud/HeroUIGetSkill.h"
#include "battle/hud/HeroUI_Blood.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

// Andor and a second form of him: a template that no hero definition hands
// out, as a hero that changes shape has.
class HeroFormSwapTest : public PetTest {
protected:
    static constexpr const char* kForm = "Hero_andor_form";

    HeroFormSwapTest() { assets().Write(kForm, R"({"template": "Hero_andor", "name": "Hero_andor_form"})"); }

    void SetUpHero() { SetUpPet(PetID::bunny, Record(PetID::bunny)); }
    void Swap(std::string_view form) {
        Slot()->ReplaceHero(form, HeroPos());
        driver.Step();
    }
    static bool FlipY(GameObject* hero) { return hero->GetComponent<Body>()->body.Get()->transform().flipY(); }
    HeroUIGetSkill* SkillButton() const { return Slot()->skillUI.Get()->gameObject()->GetComponent<HeroUIGetSkill>(); }
};

TEST_F(HeroFormSwapTest, TheNewFormKeepsThePetTheFacingAndTheChargesAndTheHudFollowsIt) {
    SetUpHero();
    GameObject* first = Hero();
    GameObject* pet = Pet();
    ASSERT_NE(pet, nullptr);
    first->GetComponent<Body>()->body.Get()->transform().SetFlipY(true);
    first->GetComponent<Base_Healthy>()->SetCurrentHp(300);
    // One of the two charges spent: 2 s of use, then 5 s of reload.
    Slot()->OnSkillUsed(2);
    driver.AdvanceSeconds(3);
    ASSERT_TRUE(Charges()->reloading());
    Vector3 at = HeroPos();

    Swap(kForm);
    GameObject* form = Hero();
    ASSERT_NE(form, first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(form->activeSelf());
    EXPECT_EQ(form->GetComponent<Hero_Data>()->database, Andor()) << "the form knows its hero";
    EXPECT_NEAR(HeroPos().x, at.x, 1e-4);
    EXPECT_NEAR(HeroPos().y, at.y, 1e-4);
    EXPECT_TRUE(FlipY(form));
    EXPECT_FLOAT_EQ(Hp(form), 1000);
    ASSERT_FALSE(Events("hero_spawned").empty());
    EXPECT_EQ(Events("hero_spawned").back()["form"], kForm);
    EXPECT_EQ(Events("hero_spawned").back()["hero"], "andor");

    // The pet goes with the new form and serves the same slot; the form's
    // first start makes no pet of its own.
    driver.Step(5);
    EXPECT_EQ(Pet(), pet);
    EXPECT_TRUE(pet->activeSelf());
    EXPECT_EQ(pet->GetComponent<Pet_Data>()->heroUI(), Slot());

    // The hp bar, the skill button and the portrait's mark are the form's.
    HeroUI_Blood* blood = Slot()->blood.Get();
    form->GetComponent<Base_Healthy>()->SetCurrentHp(400);
    EXPECT_NEAR(blood->bloodBar.Get()->fillAmount, 0.4f, 1e-4);
    first->GetComponent<Base_Healthy>()->SetCurrentHp(900);
    EXPECT_NEAR(blood->bloodBar.Get()->fillAmount, 0.4f, 1e-4) << "the old form no longer moves the bar";
    EXPECT_EQ(SkillButton()->heroSkill.Get(), form->GetComponent<IHeroSkill>());
    HeroUIGetMovement* portrait = Slot()->gameObject()->GetComponentInChildren<HeroUIGetMovement>(true);
    EXPECT_EQ(form->GetComponent<HeroGetMovement>()->portraitSelectObj.Get(), portrait->selectObj.Get());

    // The reload runs on: the charge is back 7 s after the use, not later.
    EXPECT_EQ(Charges()->count(), 1);
    driver.AdvanceSeconds(3.8);
    EXPECT_EQ(Charges()->count(), 1);
    driver.AdvanceSeconds(0.4);
    EXPECT_EQ(Charges()->count(), 2);

    // Back to the first form: the same object, whole again, with the pet.
    Swap("Hero_andor");
    EXPECT_EQ(Hero(), first);
    EXPECT_FALSE(form->activeSelf());
    EXPECT_FLOAT_EQ(Hp(first), 1000);
    EXPECT_NEAR(blood->bloodBar.Get()->fillAmount, 1, 1e-4);
    EXPECT_EQ(Pet(), pet);
    EXPECT_EQ(Charges()->count(), 2);
    EXPECT_EQ(Slot()->heroCache.size(), 2u);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "Hero_andor");
}

TEST_F(HeroFormSwapTest, AFallenSecondFormIsRevivedAsTheHerosOwnTemplate) {
    SetUpHero();
    GameObject* first = Hero();
    Swap(kForm);
    Hero()->GetComponent<Base_Healthy>()->KnockedDown();
    ASSERT_EQ(Events("hero_died").size(), 1u);
    EXPECT_EQ(Charges()->count(), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 20));
    EXPECT_EQ(Hero(), first);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "Hero_andor");
    EXPECT_EQ(Charges()->count(), 2);
}

TEST_F(HeroFormSwapTest, SwapsBetweenCachedFormsAllocateNothing) {
    SetUpHero();
    // The log builds its records; a battle without it is the one that must not allocate.
    EventLog::SetCapture(false);
    Swap(kForm);
    Swap("Hero_andor");
    driver.Step(30);
    AllocationCounter::Begin();
    for (int i = 0; i < 3; ++i) {
        Swap(kForm);
        driver.Step(10);
        Swap("Hero_andor");
        driver.Step(10);
    }
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    EXPECT_EQ(Slot()->heroCache.size(), 2u);
}

} // namespace
} // namespace lw::test
