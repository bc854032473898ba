/*
 * Walks the shipped databases in English and French and checks that their names and descriptions
 * come out as finished text. Each text goes through ExpectText with a label built from the entry,
 * so a failure names the entry while the trace names the language. The language is shared state in
 * LanguageManager, so it is switched before the texts are read and put back to English when the
 * fixture goes. A last test uses the same helper on the tip of the loading overlay.
 */
#include "GameSceneTestSupport.h"

#include "data/EnemyDatabase.h"
#include "data/EquipmentDatabase.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ItemDatabase.h"
#include "data/MapDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "data/VIPDatabase.h"
#include "data/VipBenefit.h"
#include "shell/LanguageManager.h"

namespace lw {
namespace {

class ContentTextsTest : public GameSceneTest {
protected:
    // The language loops end on French, and the setting outlives the fixture, so without this a
    // later test in the same process would start in French.
    ~ContentTextsTest() override { LanguageManager::SetLanguage("English"); }

    // Every text must be found and have its placeholders filled.
    static void ExpectText(const std::string& text, const std::string& what) {
        // A failed lookup shows up as a text containing these words, not as an empty string, so
        // the emptiness check below would not catch it.
        EXPECT_EQ(text.find("Have no key"), std::string::npos) << what << ": " << text;
        // A placeholder such as {0} that got no value keeps its brace. Any opening brace fails the
        // check, so a shipped text cannot use one literally either.
        EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
        EXPECT_FALSE(text.empty()) << what;
    }
};

TEST_F(ContentTextsTest, TheShippedContentHasItsTextsInEveryLanguage) {
    // With an empty list the tower loop would pass without checking anything, so the test stops
    // here instead.
    ASSERT_FALSE(ResourcesData::GetTowerDatabases().empty());
    for (const char* language : {"English", "French"}) {
        // The labels hold just the entry, so this trace is what tells which language failed.
        SCOPED_TRACE(language);
        LanguageManager::SetLanguage(language);
        for (const auto& tower : ResourcesData::GetTowerDatabases()) {
            const std::string id(EnumName(tower->towerID));
            ExpectText(tower->towerName(), id);
            ExpectText(tower->mergeAbilityDescribe(), id + " merge");
            // GetMaxNode sets the range for each branch, so a tower that gains nodes is covered
            // without a change here.
            for (int branch = 0; branch <= 2; ++branch)
                for (int node = 1; node <= tower->GetMaxNode(branch); ++node) {
                    // On branch 0 the node is the level itself, so node 2 gives {2, 0, 0}. On
                    // branches 1 and 2 the first number stays at 4 and the node counts along the
                    // branch, so node 2 of branch 1 gives {4, 1, 2}.
                    TowerLevel level = branch == 0 ? TowerLevel{node, 0, 0} : TowerLevel{4, branch, node};
                    ExpectText(tower->GetDescribe(level), id + " " + level.Text());
                }
            // Abilities are numbered from 1, so the upper bound is included.
            for (int i = 1; i <= TowerDatabase::kAbilityCount; ++i) {
                ExpectText(tower->GetAbilityName(i), id + " ability name " + std::to_string(i));
                // The description is optional. An absent one is replaced by a fixed text that
                // passes ExpectText, so it does not count as a failure, while the ability's name
                // is required either way.
                ExpectText(tower->GetAbilityDescribe(i).value_or("<none>"), id + " ability " + std::to_string(i));
            }
        }
        for (const auto& hero : ResourcesData::GetHeroDatabases()) {
            ExpectText(hero->heroName(), hero->heroNameKey());
            ExpectText(hero->heroDescribe(), hero->heroDescribeKey());
        }
        for (const auto& pet : ResourcesData::GetPetDatabases()) {
            ExpectText(pet->petName(), pet->petNameKey());
            ExpectText(pet->petDescribe(), pet->petNameKey() + " describe");
        }
        for (const ItemDatabase& item : ResourcesData::GetItemDatabases()) {
            ExpectText(item.itemName(), item.itemNameKey());
            ExpectText(item.describe(), item.itemNameKey() + " describe");
        }
        for (const auto& enemy : ResourcesData::GetEnemyDatabases()) {
            ExpectText(enemy->enemyName(), enemy->enemyNameKey());
            ExpectText(enemy->enemyDescribe(), enemy->enemyNameKey() + " describe");
        }
    }
}

TEST_F(ContentTextsTest, EveryHeroSkillEquipmentVipMapAndGiftTextIsShippedAndFilled) {
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        LanguageManager::SetLanguage(language);
        for (const auto& hero : ResourcesData::GetHeroDatabases()) {
            const std::string id(EnumName(hero->heroID));
            ExpectText(hero->basicName(), id + " basic name");
            ExpectText(hero->basicDescribe(), id + " basic");
            ExpectText(hero->basicSortDescribe(), id + " basic short");
            ExpectText(hero->mainSkillName(), id + " main name");
            ExpectText(hero->mainSkillDescribe(), id + " main");
            ExpectText(hero->mainSkillSortDescribe(), id + " main short");
            // Intrinsics are numbered 1 to 3, and each needs a name, a description and an unlock
            // text.
            for (int i = 1; i <= 3; ++i) {
                ExpectText(hero->GetIntrinsicName(i), id + " intrinsic name " + std::to_string(i));
                ExpectText(hero->GetIntrinsicDescribe(i), id + " intrinsic " + std::to_string(i));
                ExpectText(hero->GetIntrinsicDescribeUnlock(i), id + " unlock " + std::to_string(i));
            }
        }
        // The abilities of the whole equipment list are added up, so one GetDescribes call on the
        // sum covers the bonus lines of all pieces.
        EquipmentAbilities all;
        for (const EquipmentDatabase& e : ResourcesData::GetEquipmentDatabases()) {
            ExpectText(e.equipmentName(), std::string(EnumName(e.equipmentID)));
            ExpectText(e.describe(), std::string(EnumName(e.equipmentID)) + " describe");
            all = all + EquipmentDatabase::GetAbilities(e.equipmentID, 1, 1);
        }
        // The fixed count catches a bonus line that drops out, which the loop below could not
        // notice. A new kind of bonus line has to raise it.
        ASSERT_EQ(all.GetDescribes().size(), 10u);
        for (const std::string& line : all.GetDescribes())
            ExpectText(line, "equipment bonus");
        std::vector<std::string> benefits = VipBenefit::GetBenefit(10).GetDescribes();
        // The count is checked before the loop for the same reason as above. The 10 passed to
        // GetBenefit and the 10 lines expected are separate numbers.
        ASSERT_EQ(benefits.size(), 10u);
        for (const std::string& line : benefits)
            ExpectText(line, "vip benefit");
        for (const VIPDatabase& vip : ResourcesData::GetVIPDatabases())
            for (const std::string& line : vip.describes())
                ExpectText(line, "vip " + std::to_string(vip.level));
        for (const MapDatabase& map : ResourcesData::GetMapDatabases()) {
            ExpectText(map.mapName(), "map " + std::to_string(map.stage));
            ExpectText(map.describe(), "map describe " + std::to_string(map.stage));
            for (const auto& mission : map.GetMissionDatas())
                ExpectText(mission.first, "mission");
        }
        // Gifts are looked up by name, so a renamed one comes back as null. The assertion ends the
        // test before the pointer is used.
        for (const char* name : {"Gem", "Crystal", "Badges", "BattlePassPoint", "VipPoint", "Item_hellfire"}) {
            const Gift* gift = ResourcesData::GetGift(name);
            ASSERT_NE(gift, nullptr) << name;
            ExpectText(gift->GetName(), name);
            ExpectText(gift->GetDescribe(), std::string(name) + " describe");
        }
        // This test sets no player name, so the getter gives the default one, which is read once
        // per language.
        ExpectText(GameDatas::playerName(), "the default player name");
    }
}

TEST_F(ContentTextsTest, TheLoadingTipNamesATowerAndDescribesIt) {
    PrepareReturningPlayer(3);
    driver.LoadScene("GameMenu");
    driver.Step();
    LoadingManager::LoadScene("GamePlay");
    // The tip is read without stepping a frame, so the overlay must carry its text as soon as
    // LoadScene returns.
    std::string tip = Text("LoadingOverlay/Canvas/Cover/Tip");
    ExpectText(tip, "tip");
    EXPECT_NE(tip.find("Level 1: "), std::string::npos) << tip;
}

} // namespace
} // namespace lw
