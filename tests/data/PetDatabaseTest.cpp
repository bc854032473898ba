/*
 * Checks how a pet's level, price, unlock state and texts are derived from its authored record and
 * the player's progress. Tests edit the pack's JSON first and load it afterwards, because the
 * lookups read the loaded registry. GetData hands out a scaled copy owned by the caller and leaves
 * the authored record as it was. Upgrades and unlocks are also observed through the events they
 * dispatch.
 */
#include "data/PetDatabase.h"

#include "ContentPackTest.h"
#include "data/GameDatas.h"

namespace lw {
namespace {

class PetDatabaseTest : public test::ContentPackTest {};

TEST_F(PetDatabaseTest, StatsGrowWithTheLevel) {
    Json& servant = EntryOf("pets.json", "petID", "servant");
    servant["data"]["goldProduction"] = 80;
    LoadSound();
    const PetDatabase* pet = ResourcesData::GetPetDatabase(PetID::servant);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->level(), 1) << "a pet never upgraded";
    std::unique_ptr<PetData> level1 = pet->GetData();
    ASSERT_NE(level1, nullptr);
    EXPECT_FLOAT_EQ(level1->damage, 100);
    EXPECT_FLOAT_EQ(level1->maxHp, 1000);
    ASSERT_NE(DataAs<ServantData>(level1.get()), nullptr) << "the copy keeps the pet's own record kind";
    EXPECT_EQ(DataAs<ServantData>(level1.get())->goldProduction, 80);

    // The expected figures grow linearly from level 1: damage by 5 a level and maxHp by 100. Level
    // 11 is ten steps up, so 100 + 50 = 150 and 1000 + 1000 = 2000.
    pet->SetLevel(11);
    std::unique_ptr<PetData> level11 = pet->GetData();
    EXPECT_FLOAT_EQ(level11->damage, 150);
    EXPECT_FLOAT_EQ(level11->maxHp, 2000);
    EXPECT_FLOAT_EQ(level11->range, 1) << "other fields as authored";
    // An explicit level overrides the stored one, still 11 here: 19 steps give 100 + 95 = 195 and
    // 1000 + 1900 = 2900.
    EXPECT_FLOAT_EQ(pet->GetData(pet->data.get(), 20)->damage, 195);
    EXPECT_FLOAT_EQ(pet->GetData(pet->data.get(), 20)->maxHp, 2900);
    EXPECT_FLOAT_EQ(DataAs<PetData>(pet->data.get())->damage, 100) << "the authored record never changes";
}

TEST_F(PetDatabaseTest, LevelsPricesAndTheCap) {
    LoadSound();
    const PetDatabase* pet = ResourcesData::GetPetDatabase(PetID::bunny);
    std::vector<PetID> upgraded;
    EventDispatcher::AddEvent(EventID::PetUpgraded,
                              [&](const std::any& a) { upgraded.push_back(*EventArg<PetID>(a)); });
    // The price is 1200 times the current level, so 19 * 1200 = 22800. One upgrade from here
    // reaches the cap of 20.
    pet->SetLevel(19);
    EXPECT_EQ(pet->priceUpgradeForLevel(), 22800);
    EXPECT_FALSE(pet->IsMaxLevel());
    pet->UpgradeLevel();
    EXPECT_TRUE(pet->IsMaxLevel());
    pet->UpgradeLevel();
    EXPECT_EQ(pet->level(), 21) << "the pet screen checks the cap, not the definition";
    EXPECT_EQ(upgraded, (std::vector<PetID>{PetID::bunny, PetID::bunny}));
    EXPECT_EQ(PetDatabase::PriceUpgradeForLevel(1), 1200);
}

TEST_F(PetDatabaseTest, UnlockRules) {
    EntryOf("pets.json", "petID", "angel")["unlockAwake"] = true;
    LoadSound();
    const PetDatabase* angel = ResourcesData::GetPetDatabase(PetID::angel);
    const PetDatabase* ducky = ResourcesData::GetPetDatabase(PetID::ducky);
    // Stage 2 against stage 3 pins the exact step at which the angel becomes free; no Unlock call
    // is involved.
    GameDatas::SetStageCurrent(2);
    EXPECT_FALSE(angel->unlocked());
    GameDatas::SetStageCurrent(3);
    EXPECT_TRUE(angel->unlocked());
    GameDatas::SetStageCurrent(60);
    EXPECT_FALSE(ducky->unlocked()) << "without unlockAwake the stage never frees it";

    std::vector<PetID> unlocked;
    EventDispatcher::AddEvent(EventID::PetUnlocked,
                              [&](const std::any& a) { unlocked.push_back(*EventArg<PetID>(a)); });
    ducky->Unlock();
    EXPECT_TRUE(ducky->unlocked());
    EXPECT_EQ(unlocked, (std::vector<PetID>{PetID::ducky}));
}

TEST_F(PetDatabaseTest, TheHeroCarryingThePet) {
    LoadSound();
    const PetDatabase* frozen = ResourcesData::GetPetDatabase(PetID::frozen);
    EXPECT_EQ(frozen->heroEquipped(), HeroID::none);
    // Kamui takes the pet first, yet arine is found, so the search goes by registry position and
    // not by who equipped it earlier.
    ResourcesData::GetHeroDatabase(HeroID::kamui)->EquipPet(PetID::frozen);
    ResourcesData::GetHeroDatabase(HeroID::arine)->EquipPet(PetID::frozen);
    EXPECT_EQ(frozen->heroEquipped(), HeroID::arine) << "the first in registry order";
}

TEST_F(PetDatabaseTest, TextsAndARecordThatIsNoPetRecord) {
    EntryOf("pets.json", "petID", "gobest")["data"] = test::J(R"({"kind": "AttackData", "timeAttack": 1})");
    // Loaded step by step, keeping only the resources, so the pet stays in the registry although
    // its record is of the wrong kind.
    WritePack();
    Assets::SetRoot(root.string());
    ResourcesData::Install(ContentLoader::Load().resources);
    const PetDatabase* gobest = ResourcesData::GetPetDatabase(PetID::gobest);
    ASSERT_NE(gobest, nullptr);
    // Created after the load, so the count covers only the error from GetData.
    test::LogSpy spy;
    EXPECT_EQ(gobest->GetData(), nullptr);
    EXPECT_EQ(spy.Count(LogLevel::Error), 1);
    // Texts are looked up when asked for, so one added after loading is found. The description has
    // no entry and comes back as its key.
    shell.texts["pet_name_gobest"] = "Gobest";
    EXPECT_EQ(gobest->petName(), "Gobest");
    EXPECT_EQ(gobest->petDescribe(), "describe_pet_gobest");
}

} // namespace
} // namespace lw
