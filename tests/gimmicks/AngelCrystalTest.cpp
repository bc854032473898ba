/*
 * Breaks the angel crystal by a direct call or by the call of wave 3 and checks the result: one
 * sound, one pending "new_pet" action, an unlocked angel, and a pet handed to the hero if one is
 * active. Start has to run first, because it fills the pet registry, walks the hero in and creates
 * the spawner whose onCallWave event CallWave raises. Crystal then builds the template and runs
 * one frame. The tests read the outcome from the crystal, from the pet registry and from the
 * static popActions.
 */
#include "allies/pets/PetTestSupport.h"

#include "allies/heroes/Hero_Pet.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "data/PetDatabase.h"
#include "gimmicks/AngelCrystal.h"
#include "gimmicks/GimmickComponents.h"
#include "shell/GameMenu_Popup.h"
#include "towers/projectiles/HeavyShotTestSupport.h"

namespace lw::test {
namespace {

// Andor on the field with no pet, the angel in the registry (locked), the
// crystal on its shipped template, the wave count and the wave spawner
// whose calls it hears (not started: the test calls its waves).
class AngelCrystalTest : public PetTest {
protected:
    void SetUp() override {
        RegisterGimmickComponents();
        assets().LinkFile("templates/AngelCrystal_map.json");
        assets().LinkFolder("skeletons");
        // popActions is static and outlives a test: a "new_pet" left by an earlier one would
        // satisfy the break tests and fail the check that the set is empty.
        GameMenu_Popup::popActions.clear();
        SetBattleServices(&sound);
    }
    void TearDown() override {
        // The sound log is a member of this fixture, so the services must let go of its address
        // before the fixture is destroyed.
        SetBattleServices(nullptr);
        GameMenu_Popup::popActions.clear();
    }

    void Start(bool withAngel = true) {
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [withAngel](ResourcesData& res) {
            if (!withAngel)
                return;
            // Without this entry GetPetDatabase finds no angel, which is the state Start(false) is
            // for.
            auto pet = std::make_unique<PetDatabase>();
            pet->petID = PetID::angel;
            pet->source = "Pet_angel";
            pet->data = Record(PetID::angel);
            res.petDatabases.push_back(std::move(pet));
        });
        StartScene();
        // ASSERT_TRUE leaves the enclosing function with a plain return, so Start has to return
        // void.
        ASSERT_TRUE(WalkIn());
        GameObject* o = CreateObject("Spawner");
        o->AddComponent<GamePlay_Data>();
        spawner = o->AddComponent<GamePlay_SpawnEnemies>();
        spawner->SetEnabled(false);
    }
    AngelCrystal* Crystal() {
        GameObject* o = Templates::Instantiate("AngelCrystal_map", Vector3{-3, 2, 2});
        // One frame runs before the component is handed out, so a caller can check at once whether
        // the crystal has hidden itself.
        driver.Step();
        return o ? o->GetComponent<AngelCrystal>() : nullptr;
    }
    // Stores the wave number before raising the event, so a listener that reads GamePlay_Data
    // during the call sees the new wave. Needs the spawner that Start creates.
    void CallWave(int wave) {
        GamePlay_Data::SetWaveCurrent(wave);
        spawner->onCallWave.Invoke();
    }
    // False both for a locked angel and for a registry that has none.
    static bool AngelUnlocked() {
        const PetDatabase* angel = ResourcesData::GetPetDatabase(PetID::angel);
        return angel && angel->unlocked();
    }

    GamePlay_SpawnEnemies* spawner = nullptr;
    SoundLog sound;
};

// However it breaks, it breaks once; the angel is the player's, "new_pet"
// waits for the menu, and the crystal is gone when its clip has played. With
// a hero on the field the angel joins it; with none (the hero knocked down)
// nothing is spawned or handed over, and nothing breaks.
enum class CrystalBreak { tap, thirdWave, tapWithNoHero };

// Each CrystalBreak value runs the whole test once, with a fresh fixture.
class AngelCrystalBreakTest : public AngelCrystalTest, public ::testing::WithParamInterface<CrystalBreak> {};

TEST_P(AngelCrystalBreakTest, ItBreaksOnceAndTheAngelIsThePlayersForGood) {
    const CrystalBreak how = GetParam();
    Start();
    AngelCrystal* crystal = Crystal();
    ASSERT_NE(crystal, nullptr);
    ASSERT_TRUE(crystal->gameObject()->activeSelf());
    // Waves 1 and 2 are called in every case, so a tap comes while wave 2 is current and wave 3 is
    // still to be called.
    CallWave(1);
    CallWave(2);
    EXPECT_FALSE(crystal->broken) << "waves 1 and 2 leave it";
    // The hero has to be inactive before the break, since the case is about a break that finds no
    // one to take the pet.
    if (how == CrystalBreak::tapWithNoHero)
        Hero()->SetActive(false);
    if (how == CrystalBreak::thirdWave)
        CallWave(3);
    else
        crystal->Break();
    EXPECT_TRUE(crystal->broken);
    // A broken crystal is triggered again: by a second Break in every case and, after a tap, by
    // wave 3 as well. Neither may add a sound.
    crystal->Break();
    if (how != CrystalBreak::thirdWave)
        CallWave(3);
    EXPECT_EQ(sound.Count("angel_crystal_broken"), 1) << "once";
    EXPECT_TRUE(GameMenu_Popup::popActions.count("new_pet"));
    // The sound and the menu action are checked right after the break; the unlock, the pet and the
    // removal only after these 2 s, when the clip has ended.
    driver.AdvanceSeconds(2);
    EXPECT_TRUE(AngelUnlocked());
    EXPECT_FALSE(crystal->gameObject()->activeSelf()) << "removed at the end of its clip";
    EXPECT_EQ(crystal->petDatabase, ResourcesData::GetPetDatabase(PetID::angel));
    if (how == CrystalBreak::tapWithNoHero) {
        EXPECT_EQ(crystal->pet(), nullptr) << "no one to take it";
        EXPECT_EQ(Hero()->GetComponent<Hero_Pet>()->pet(), nullptr);
    } else {
        ASSERT_NE(crystal->pet(), nullptr);
        EXPECT_EQ(HeroPart<Hero_Pet>()->pet(), crystal->pet()) << "the angel joins Andor";
        EXPECT_EQ(Andor()->petEquipped(), PetID::angel);
    }
    // Counted again after the clip, so a repeat during those 2 s would show up too.
    EXPECT_EQ(sound.Count("angel_crystal_broken"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, AngelCrystalBreakTest,
                         ::testing::Values(CrystalBreak::tap, CrystalBreak::thirdWave, CrystalBreak::tapWithNoHero),
                         [](const ::testing::TestParamInfo<CrystalBreak>& info) {
                             // The returned text becomes part of the test's name, which GoogleTest
                             // limits to letters, digits and underscores.
                             switch (info.param) {
                             case CrystalBreak::tap:
                                 return std::string("TapAtWave2");
                             case CrystalBreak::thirdWave:
                                 return std::string("CallOfWave3");
                             case CrystalBreak::tapWithNoHero:
                                 return std::string("TapWithNoHeroOnTheField");
                             }
                             return std::string();
                         });

TEST_F(AngelCrystalTest, AMapWhoseAngelWasWonShowsNoCrystal) {
    Start();
    // The unlock comes after Start, which puts the angel in the registry, and before Crystal, so
    // the crystal finds it won on its first frame.
    GameDatas::UnlockPet(PetID::angel);
    AngelCrystal* crystal = Crystal();
    ASSERT_NE(crystal, nullptr);
    EXPECT_FALSE(crystal->gameObject()->activeSelf());
    // Wave 3 breaks an active crystal; a hidden one must ignore it and leave no menu action.
    CallWave(3);
    EXPECT_FALSE(crystal->broken);
    EXPECT_TRUE(GameMenu_Popup::popActions.empty());
}

TEST_F(AngelCrystalTest, WithoutTheAngelsDefinitionItBreaksAndFreesNothing) {
    Start(false);
    AngelCrystal* crystal = Crystal();
    ASSERT_NE(crystal, nullptr);
    // The break still runs and the crystal still goes after its clip, but with no record there is
    // no pet to spawn, so both of its pet fields stay null.
    crystal->Break();
    driver.AdvanceSeconds(2);
    EXPECT_FALSE(crystal->gameObject()->activeSelf());
    EXPECT_EQ(crystal->pet(), nullptr);
    EXPECT_EQ(crystal->petDatabase, nullptr);
    EXPECT_EQ(HeroPart<Hero_Pet>()->pet(), nullptr);
}

} // namespace
} // namespace lw::test
