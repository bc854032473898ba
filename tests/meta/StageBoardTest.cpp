#include "MetaTestSupport.h"

#include "data/GameDatas.h"
#include "data/GameLevel.h"
#include "data/HeroDatabase.h"
#include "data/RewardsVictory.h"
#include "data/SavePrefs.h"
#include "meta/BoardHero.h"
#include "meta/BoardSelectStage.h"
#include "meta/HeroEquip.h"
#include "meta/ItemEquip.h"
#include "meta/StageSelectTable.h"
#include "shell/GiftPreviewNormal.h"
#include "shell/LanguageManager.h"
#include "shell/Stars.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kStageBoard = "MenuScreen/Canvas/Boards/BoardSelectStage";

std::string Part(const std::string& path) {
    return std::string(kStageBoard) + "/Panel/" + path;
}

class StageBoardTest : public MenuTest {
protected:
    // The menu at `current`, the stage board open on `stage`.
    void OpenStage(int current, int stage) {
        OpenMenu(current);
        for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
            Board_UIs::Instance()->CloseBoard(opened);
        StageSelectTable::OpenStage(stage);
        driver.Step(2);
        info = driver.FindComponent<MapInfomation>(Part("Info"));
        ASSERT_NE(info, nullptr);
    }
    void ShowTeam() {
        auto tapped = driver.Tap(Part("TabTeam"));
        ASSERT_TRUE(tapped) << tapped.message;
        driver.Step();
    }
    MapLevelItem* Level(GameLevel level) const {
        return driver.FindComponent<MapLevelItem>(Part(std::string("Info/Levels/") + kLevelNames[int(level)]));
    }
    size_t Sounds(std::string_view key) const {
        size_t n = 0;
        for (const auto& e : driver.Events("sound_played"))
            n += e.value("key", "") == key;
        return n;
    }
    std::vector<bool> RewardStars() const {
        std::vector<bool> marks;
        for (GameObject* cell : info->rewardTable.Get()->shownCells())
            marks.push_back(cell->GetComponent<GiftPreviewNormal>()->requireStar());
        return marks;
    }

    static constexpr const char* kLevelNames[] = {"Normal", "Hard", "VeryHard"};
    MapInfomation* info = nullptr;
};

// Hard opens with 3 stars on normal, very hard with 3 on hard; the stage
// opens on the last open difficulty.
TEST_F(StageBoardTest, EachDifficultyOpensWithThreeStarsOnTheOneBelow) {
    struct Case {
        int normal, hard;
        bool hardOpen, veryHardOpen;
        GameLevel selected;
    };
    const Case cases[] = {{0, 0, false, false, GameLevel::normal},
                          {2, 0, false, false, GameLevel::normal},
                          {3, 2, true, false, GameLevel::hard},
                          {3, 3, true, true, GameLevel::veryHard}};
    int stage = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("normal " + std::to_string(c.normal) + ", hard " + std::to_string(c.hard));
        SavePrefs::DeleteAll();
        GameDatas::SetStarsStage(stage, GameLevel::normal, c.normal);
        GameDatas::SetStarsStage(stage, GameLevel::hard, c.hard);
        OpenStage(5, stage);
        EXPECT_TRUE(Level(GameLevel::normal)->open);
        EXPECT_EQ(Level(GameLevel::hard)->open, c.hardOpen);
        EXPECT_EQ(Level(GameLevel::veryHard)->open, c.veryHardOpen);
        EXPECT_EQ(Shown(Part("Info/Levels/Hard/Lock")), !c.hardOpen);
        EXPECT_EQ(Shown(Part("Info/Levels/VeryHard/Lock")), !c.veryHardOpen);
        EXPECT_EQ(GameSetup::gameLevel, c.selected);
        EXPECT_EQ(info->levelItem.Get()->gameLevel, c.selected);
    }
}

// A locked difficulty explains itself and keeps the last open one for
// battle; Play then falls back to the first open difficulty and stays.
TEST_F(StageBoardTest, ALockedDifficultyIsExplainedAndPlayFallsBack) {
    GameDatas::SetStarsStage(2, GameLevel::normal, 2);
    OpenStage(5, 2);
    EventLog::ClearCaptured();
    {
        auto tapped = driver.Tap(Part("Info/Levels/Hard"));
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_EQ(info->levelItem.Get()->gameLevel, GameLevel::hard);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::normal);
    EXPECT_EQ(Sounds("click_lock"), 1u);
    EXPECT_NE(Text(Part("Info/Describe")).find(LanguageManager::GetText("notice_lockLevelStage")), std::string::npos);
    EXPECT_TRUE(Shown(Part("Info/NoticeRequire")));
    EXPECT_FALSE(Shown(Part("Info/NoticeReward")));

    {
        auto tapped = driver.Tap(Part("Play"));
        ASSERT_TRUE(tapped) << tapped.message;
    }
    driver.Step(5);
    EXPECT_EQ(LoadingManager::sceneCurrent(), "GameMenu") << "no battle on a locked difficulty";
    EXPECT_EQ(info->levelItem.Get()->gameLevel, GameLevel::normal);
    EXPECT_TRUE(Shown(Part("Info/Levels/Normal/Select")));
    EXPECT_FALSE(Shown(Part("Info/Levels/Hard/Select")));
}

// The one-time gifts of a difficulty are listed, with the star marker, only
// while the stage has at most 2 stars on it.
TEST_F(StageBoardTest, OneTimeGiftsShowOnlyWhileTheStarsAreTwoOrFewer) {
    const RewardsVictory* victory = ResourcesData::GetRewardsVictory(3);
    ASSERT_NE(victory, nullptr);
    const size_t packs = victory->GetGifts(GameLevel::normal, 3, false).size();
    const size_t oneTime = victory->GetGiftsVictoriesOneTime(GameLevel::normal).size();
    ASSERT_GT(oneTime, 0u) << "the content gives stage 3 one-time gifts";
    for (int stars : {0, 2, 3}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        SavePrefs::DeleteAll();
        GameDatas::SetStarsStage(3, GameLevel::normal, stars);
        OpenStage(5, 3);
        info->SelectLevelOf(int(GameLevel::normal));
        std::vector<bool> expected(packs, false);
        if (stars <= 2)
            expected.insert(expected.end(), oneTime, true);
        EXPECT_EQ(RewardStars(), expected);
        EXPECT_EQ(driver.FindComponent<Stars>(Part("Info/Stars"))->shown(), stars);
    }
}

// Team slots open by stage (1 below stage 3, 2 below stage 5, then 3); a
// hero joins only an open free slot; a stored unknown hero is an empty slot.
TEST_F(StageBoardTest, TeamSlotsOpenByStageAndTheTeamIsStored) {
    struct Case {
        int current;
        int openSlots;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{5, 3}}) {
        SCOPED_TRACE("stage " + std::to_string(c.current));
        SavePrefs::DeleteAll();
        for (HeroID hero : {HeroID::andor, HeroID::arine, HeroID::bloon, HeroID::cowboy})
            ResourcesData::GetHeroDatabase(hero)->Unlock();
        SavePrefs::SetString("HeroesUsed", "[]");
        OpenStage(c.current, 1);
        ShowTeam();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Shown(Part("Team/Slots/Slot" + std::to_string(i) + "/Lock")), i > c.openSlots) << i;
        auto* list = driver.FindComponent<HeroEquipInventory>(Part("Team/Heroes"));
        for (HeroID hero : {HeroID::andor, HeroID::arine, HeroID::bloon, HeroID::cowboy})
            list->GetEquipInventoryItem(hero)->Select();
        driver.Step();
        const std::vector<HeroID> all = {HeroID::andor, HeroID::arine, HeroID::bloon};
        EXPECT_EQ(GameDatas::heroesUsed(), std::vector<HeroID>(all.begin(), all.begin() + c.openSlots));
        EXPECT_TRUE(Shown(Part("Team/Slots/Slot1/Normal")));
        EXPECT_TRUE(list->GetEquipInventoryItem(HeroID::andor)->selectObj.Get()->activeSelf());
    }

    // Out of the team by its slot, and an unknown stored hero shows nothing.
    driver.Tap(Part("Team/Slots/Slot1"));
    EXPECT_EQ(GameDatas::heroesUsed(), (std::vector<HeroID>{HeroID::arine, HeroID::bloon}));
    SavePrefs::SetString("HeroesUsed", "[77, 2]");
    EventDispatcher::PostEvent(EventID::HeroesUsedChanged);
    auto* slot1 = driver.FindComponent<HeroEquipTableItem>(Part("Team/Slots/Slot1"));
    EXPECT_EQ(slot1->database(), nullptr);
    EXPECT_TRUE(Shown(Part("Team/Slots/Slot1/Add")));

    // With one slot open, the unknown hero does not keep a hero out of it.
    GameDatas::SetStageCurrent(2);
    SavePrefs::SetString("HeroesUsed", "[77]");
    driver.FindComponent<HeroEquipInventory>(Part("Team/Heroes"))->GetEquipInventoryItem(HeroID::arine)->Select();
    EXPECT_EQ(GameDatas::heroesUsed(), std::vector<HeroID>{HeroID::arine});
}

// A slot that gets a hero greets with the hero's first voice, once; a locked
// hero of the list leads to the hero board instead of joining the team.
TEST_F(StageBoardTest, ANewTeamMemberSpeaksOnceAndALockedHeroLeadsToTheHeroBoard) {
    SavePrefs::SetString("HeroesUsed", "[]");
    OpenStage(5, 1);
    ShowTeam();
    auto* list = driver.FindComponent<HeroEquipInventory>(Part("Team/Heroes"));
    EventLog::ClearCaptured();
    list->GetEquipInventoryItem(HeroID::andor)->Select();
    driver.AdvanceSeconds(0.5);
    // Past the sound's repeat guard: a refresh with the same hero is silent.
    EventDispatcher::PostEvent(EventID::HeroesUsedChanged);
    driver.AdvanceSeconds(0.5);
    EXPECT_EQ(Sounds("voice_andor_1"), 1u);

    const HeroDatabase* locked = ResourcesData::GetHeroDatabase(HeroID::arine);
    ASSERT_FALSE(locked->unlocked());
    ASSERT_NE(list->GetEquipInventoryItem(HeroID::arine), nullptr) << "its stage has come";
    EXPECT_TRUE(list->GetEquipInventoryItem(HeroID::arine)->lockObj.Get()->activeSelf());
    list->GetEquipInventoryItem(HeroID::arine)->Select();
    driver.Step();
    EXPECT_EQ(GameDatas::heroesUsed(), std::vector<HeroID>{HeroID::andor});
    ASSERT_TRUE(IsOpen("BoardHero"));
    const HeroDatabase* shown =
        driver.FindComponent<HeroInventory>("MenuScreen/Canvas/Boards/BoardHero")->heroSelected();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->heroID, HeroID::arine);
}

// At most five item kinds: a sixth tap is ignored, a chosen one is stored
// again unchanged, and a slot tap takes its item out.
TEST_F(StageBoardTest, AtMostFiveItemKindsGoIntoBattle) {
    SavePrefs::SetString("ItemsUsed", "[]");
    OpenStage(8, 1);
    ShowTeam();
    const auto& items = ResourcesData::GetItemDatabases();
    ASSERT_GE(items.size(), 6u);
    std::vector<ItemEquipInventoryItem*> entries;
    driver.Find(Part("Team/Items"))->GetComponentsInChildren<ItemEquipInventoryItem>(entries);
    ASSERT_EQ(entries.size(), items.size());
    for (size_t i = 0; i < 6; ++i)
        entries[i]->Select();
    std::vector<ItemID> five;
    for (size_t i = 0; i < 5; ++i)
        five.push_back(items[i].itemID);
    EXPECT_EQ(GameDatas::itemsUsed(), five);
    EXPECT_FALSE(entries[5]->selectedObj.Get()->activeSelf());

    driver.Tap(Part("Team/ItemSlots/Slot2"));
    five.erase(five.begin() + 1);
    EXPECT_EQ(GameDatas::itemsUsed(), five);
    EXPECT_FALSE(Shown(Part("Team/ItemSlots/Slot5/Icon")));
    EventLog::ClearCaptured();
    entries[0]->Select();
    EXPECT_EQ(GameDatas::itemsUsed(), five) << "a chosen item stays where it is";
}

// Play starts the battle of the stage and difficulty chosen; the menu's
// Play button opens the board on the current stage.
TEST_F(StageBoardTest, PlayLoadsTheBattleOfTheChosenStageAndDifficulty) {
    GameDatas::SetStarsStage(4, GameLevel::normal, 3);
    OpenMenu(5);
    for (const std::string& opened : Board_UIs::Instance()->OpenBoardNames())
        Board_UIs::Instance()->CloseBoard(opened);
    {
        auto tapped = driver.Tap("MenuScreen/Canvas/Play");
        ASSERT_TRUE(tapped) << tapped.message;
    }
    EXPECT_TRUE(IsOpen("BoardSelectStage"));
    EXPECT_EQ(GameSetup::stageSelect, 5);
    StageSelectTable::OpenStage(4);
    driver.Step();
    EXPECT_EQ(GameSetup::stageSelect, 4);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
    driver.Tap(Part("Play"));
    EXPECT_TRUE(RunUntilScene("GamePlay"));
    EXPECT_EQ(GameSetup::gameMode, GameMode::normal);
    EXPECT_EQ(GameSetup::stageSelect, 4);
    EXPECT_EQ(GameSetup::gameLevel, GameLevel::hard);
}

} // namespace
} // namespace lw
