// The victory rewards of the shipped pack, read through the game's reader:
// every stage's table follows the rule of assets/README.md (Rewards), and a
// player who wins every stage once at the normal level with three stars
// (the first clean win pays the one-time gifts) has, when each crystal tower
// opens and by the end of each world, what the tower, hero and equipment
// screens ask by then. tools/stages/progression.py plays the same player
// and prints the sums.
#include "battle/boards/BoardHeroExperience.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/PrefStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lw::test {
namespace {

constexpr int kStagesPerWorld = 20;
constexpr int kLessonStages = 2;
// Where the equipment tab opens and the stage-19 armour is given.
constexpr int kEquipmentStage = GameDatas::stageEquipmentRequire;

struct Purse {
    int gem = 0;
    int crystal = 0;
    int badges = 0;
};

void AddGifts(Purse& purse, const std::vector<std::unique_ptr<Gift>>& gifts) {
    for (const auto& gift : gifts) {
        if (gift->Kind() == "GemGift")
            purse.gem += gift->count;
        else if (gift->Kind() == "CrystalGift")
            purse.crystal += gift->count;
        else if (gift->Kind() == "BadgesGift")
            purse.badges += gift->count;
    }
}

// What the wins of stages 1 to stage - 1 paid, each won at the normal level
// with three stars for the first time, as the victory grants it.
Purse Earned(int stage) {
    Purse purse;
    for (int s = 1; s < stage; ++s) {
        const RewardsVictory* rewards = ResourcesData::GetRewardsVictory(s);
        if (!rewards) {
            ADD_FAILURE() << "stage " << s << " has no victory rewards";
            continue;
        }
        AddGifts(purse, rewards->GetGifts(GameLevel::normal, 3, false));
        AddGifts(purse, rewards->GetGiftsVictoriesOneTime(GameLevel::normal));
    }
    return purse;
}

int BattleHeroSlots(int stage) {
    // A battle on stage 1 takes no hero, on 2 and 3 Andor alone.
    if (stage == 1)
        return 0;
    if (stage <= 3)
        return 1;
    const std::vector<int>& slots = GameDatas::stagesRequireUnlockHeroSlot();
    return 3 - int(std::count_if(slots.begin(), slots.end(), [stage](int s) { return s > stage; }));
}

bool FreeOn(const HeroDatabase& hero, int stage) {
    return hero.unlockAwake && stage >= hero.stageOpen;
}

// The heroes a player must have bought by `stage` to fill the battle's
// slots the free heroes leave empty: the cheapest that cost crystals.
std::vector<const HeroDatabase*> SlotHeroes(int stage) {
    int need = 0;
    for (int s = 1; s <= stage; ++s) {
        int free = 0;
        for (const auto& hero : ResourcesData::GetHeroDatabases())
            free += FreeOn(*hero, s) ? 1 : 0;
        need = std::max(need, BattleHeroSlots(s) - free);
    }
    std::vector<const HeroDatabase*> bought;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero->priceUnlock > 0 && !hero->unlockAwake)
            bought.push_back(hero.get());
    std::stable_sort(bought.begin(), bought.end(),
                     [](const HeroDatabase* a, const HeroDatabase* b) { return a->priceUnlock < b->priceUnlock; });
    bought.resize(std::min<size_t>(bought.size(), size_t(need)));
    return bought;
}

int SlotHeroCrystals(int stage) {
    int crystals = 0;
    for (const HeroDatabase* hero : SlotHeroes(stage))
        crystals += hero->priceUnlock;
    return crystals;
}

// The crystals of the tower kinds open by `stage` (bought ones only).
int TowerCrystals(int stage) {
    int crystals = 0;
    for (const auto& tower : ResourcesData::GetTowerDatabases())
        if (!tower->unlockAwake && tower->stageOpen <= stage)
            crystals += tower->priceUnlock;
    return crystals;
}

// What the tower and hero screens first ask on `stage`.
int OpeningCrystals(int stage) {
    int crystals = 0;
    for (const auto& tower : ResourcesData::GetTowerDatabases())
        if (!tower->unlockAwake && tower->stageOpen == stage)
            crystals += tower->priceUnlock;
    return crystals + SlotHeroCrystals(stage) - (stage > 1 ? SlotHeroCrystals(stage - 1) : 0);
}

class VictoryRewardsCurve : public ::testing::Test {
protected:
    void SetUp() override {
        SetPrefs(MakeMemoryPrefStore());
        EventDispatcher::Clear();
        GameSetup::gameMode = GameMode::normal;
        ResourcesData::Unload();
        ASSERT_TRUE(ResourcesData::Load().empty());
    }
    void TearDown() override {
        EventDispatcher::Clear();
        SetPrefs(nullptr);
    }

    // The gems the hero screen asks at the end of each world up to `stage`:
    // the levels that bring the later heroes of the lineup to the first
    // one's level, and one more level each, priced with the bars that
    // experience alone has filled.
    int HeroLevelGems(int stage) {
        int gems = 0;
        for (int end = kStagesPerWorld; end <= stage; end += kStagesPerWorld) {
            std::map<HeroID, std::pair<int, int>> levels = ExperienceLevels(end);
            int top = 0;
            for (const auto& [id, state] : levels)
                top = std::max(top, state.first);
            for (const auto& [id, state] : levels) {
                const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id);
                int exp = state.second;
                for (int level = state.first; level <= top && level < HeroDatabase::kLevelMax; ++level) {
                    GameDatas::SetHeroLevel(id, level);
                    GameDatas::SetHeroExpCurrent(id, exp);
                    gems += hero->PriceUpgradeForLevel(level);
                    exp = 0;
                }
            }
        }
        return gems;
    }

    // Level and experience of the lineup's heroes when the player first
    // plays `stage`, from the experience of the wins alone.
    std::map<HeroID, std::pair<int, int>> ExperienceLevels(int stage) {
        std::map<HeroID, std::pair<int, int>> state;
        auto lineup = [&](int s) {
            std::vector<const HeroDatabase*> heroes;
            std::vector<const HeroDatabase*> slotHeroes = SlotHeroes(s);
            for (const auto& hero : ResourcesData::GetHeroDatabases())
                if (FreeOn(*hero, s) || std::count(slotHeroes.begin(), slotHeroes.end(), hero.get()))
                    heroes.push_back(hero.get());
            heroes.resize(std::min<size_t>(heroes.size(), size_t(BattleHeroSlots(s))));
            return heroes;
        };
        for (int s = 1; s < stage; ++s)
            for (const HeroDatabase* hero : lineup(s)) {
                auto [it, fresh] = state.try_emplace(hero->heroID, 1, 0);
                GameDatas::UnlockHero(hero->heroID);
                GameDatas::SetHeroLevel(hero->heroID, it->second.first);
                GameDatas::SetHeroExpCurrent(hero->heroID, it->second.second);
                hero->SetExp(hero->exp() + BoardHeroExperience::GetExpBonus(s, GameLevel::normal, 3));
                it->second = {hero->level(), hero->exp()};
            }
        std::map<HeroID, std::pair<int, int>> used;
        for (const HeroDatabase* hero : lineup(stage))
            used[hero->heroID] = state.count(hero->heroID) ? state[hero->heroID] : std::pair{1, 0};
        return used;
    }
};

TEST_F(VictoryRewardsCurve, EveryStageFollowsTheRule) {
    struct Level {
        GameLevel level;
        float scale;
    };
    const Level levels[] = {{GameLevel::normal, 1.0f}, {GameLevel::hard, 1.5f}, {GameLevel::veryHard, 2.0f}};
    // The first wins that add a gift of their own, after the crystals.
    const std::map<std::pair<int, GameLevel>, std::vector<std::pair<std::string, int>>> extras = {
        {{3, GameLevel::normal}, {{"Item_hellfire", 2}}},
        {{5, GameLevel::hard}, {{"Hero_dylan", 1}}},
    };
    ASSERT_GE(ResourcesData::GetCountStage(), 3 * kStagesPerWorld);
    for (int stage = 1; stage <= ResourcesData::GetCountStage(); ++stage) {
        const RewardsVictory* rewards = ResourcesData::GetRewardsVictory(stage);
        ASSERT_NE(rewards, nullptr) << "stage " << stage;
        bool afterLessons = stage > kLessonStages;
        for (const Level& level : levels) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " at level " + std::to_string(int(level.level)));
            auto scaled = [&](int count) { return int(float(count) * level.scale); };
            std::vector<std::pair<std::string, int>> wins = {
                {"Gem", scaled(30 + 10 * stage + (afterLessons ? 1400 : 0))},
                {"Crystal", scaled(2 + stage)},
                {"BattlePassPoint", scaled(10)}};
            if (afterLessons)
                wins.push_back({"Badges", scaled(30)});
            std::vector<std::pair<std::string, int>> once = {
                {"Crystal",
                 scaled(4 * (stage + 5)) + (level.level == GameLevel::normal ? OpeningCrystals(stage + 1) : 0)}};
            auto extra = extras.find({stage, level.level});
            if (extra != extras.end())
                once.insert(once.end(), extra->second.begin(), extra->second.end());

            auto packs = [](const std::vector<std::unique_ptr<Gift>>& gifts) {
                std::vector<std::pair<std::string, int>> out;
                for (const auto& gift : gifts)
                    out.emplace_back(gift->name, gift->count);
                return out;
            };
            EXPECT_EQ(packs(rewards->GetGifts(level.level, 3, false)), wins);
            EXPECT_EQ(packs(rewards->GetGiftsVictoriesOneTime(level.level)), once);
        }
    }
}

TEST_F(VictoryRewardsCurve, EachCrystalTowerIsPaidWhenItOpens) {
    for (const auto& tower : ResourcesData::GetTowerDatabases()) {
        if (tower->unlockAwake)
            continue;
        int stage = tower->stageOpen;
        int asked = TowerCrystals(stage) + SlotHeroCrystals(stage);
        int paid = Earned(stage).crystal;
        EXPECT_GE(paid, asked) << "stage " << stage << ": the towers open by then and the lineup's heroes ask " << asked
                               << " crystals, the wins before paid " << paid << ", short by " << asked - paid;
    }
}

TEST_F(VictoryRewardsCurve, EachWorldPaysWhatTheScreensAskByItsEnd) {
    const EquipmentDatabase* armor = ResourcesData::GetEquipmentDatabase(EquipmentID::armor);
    ASSERT_NE(armor, nullptr);
    for (int stage = kStagesPerWorld; stage <= ResourcesData::GetCountStage(); stage += kStagesPerWorld) {
        SCOPED_TRACE("by stage " + std::to_string(stage));
        // One worn item per lineup hero, a level for every two stages won
        // since the equipment tab opened.
        int itemLevel = std::min(30, 1 + (stage - kEquipmentStage) / 2);
        int equipment = 0;
        for (int level = 1; level < itemLevel; ++level)
            equipment += armor->GetPriceUpgradeLevel(level);
        equipment *= BattleHeroSlots(stage);
        int badges = 0;
        for (const auto& tower : ResourcesData::GetTowerDatabases())
            if (stage < 2 * kStagesPerWorld ? tower->unlockAwake : tower->stageOpen <= stage)
                for (int price : tower->priceUpgradeAbilities)
                    badges += price;
        const Purse asked = {HeroLevelGems(stage), TowerCrystals(stage) + SlotHeroCrystals(stage) + equipment, badges};
        const Purse paid = Earned(stage);
        EXPECT_GE(paid.gem, asked.gem) << "gems: asked " << asked.gem << ", paid " << paid.gem << ", short by "
                                       << asked.gem - paid.gem;
        EXPECT_GE(paid.crystal, asked.crystal) << "crystals: asked " << asked.crystal << ", paid " << paid.crystal
                                               << ", short by " << asked.crystal - paid.crystal;
        EXPECT_GE(paid.badges, asked.badges) << "badges: asked " << asked.badges << ", paid " << paid.badges
                                             << ", short by " << asked.badges - paid.badges;
    }
}

} // namespace
} // namespace lw::test
