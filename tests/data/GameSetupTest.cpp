/*
 * Checks what a battle starts with: lives, gold, heroes, items and towers. GameSetup works these
 * out from its static selection of mode, difficulty and stage together with the saved progress, so
 * each case sets the statics and the saved values before it asks. The labels of the difficulties
 * are checked at the end.
 */
#include "data/GameSetup.h"

#include "DataTestSupport.h"
#include "data/GameDatas.h"
#include "data/GameLevelText.h"
#include "data/SavePrefs.h"

namespace lw {
namespace {

class GameSetupTest : public test::DataTest {};

TEST_F(GameSetupTest, LivesGoldAndStarThresholdsByModeDifficultyAndVip) {
    // In normal mode the three difficulties give 20, 10 and 3 lives, and two stars need half of
    // that, rounded up: 10, 5 and 2. Gold there jumps from 300 to 1500 at stage 20, while arena
    // keeps 300 even at stage 30. The rows with a VIP level have 100 gold more, the same at level
    // 1 as at 10.
    struct Case {
        GameMode mode;
        GameLevel level;
        int stage;
        int vip;
        int lives;
        int livesFor2Stars;
        int gold;
    } cases[] = {
        {GameMode::normal, GameLevel::normal, 5, 0, 20, 10, 300},
        {GameMode::normal, GameLevel::hard, 25, 9, 10, 5, 1600},
        {GameMode::normal, GameLevel::veryHard, 19, 0, 3, 2, 300},
        {GameMode::normal, GameLevel::veryHard, 20, 0, 3, 2, 1500},
        {GameMode::normal, GameLevel(7), 20, 1, 3, 0, 1600},
        {GameMode::tournament, GameLevel::normal, 14, 8, 6, 0, 3100},
        {GameMode::tournament, GameLevel::veryHard, 14, 7, 3, 0, 3100},
        {GameMode::tournament, GameLevel::hard, 14, 0, 3, 0, 3000},
        {GameMode::arena, GameLevel::normal, 14, 0, 3, 0, 300},
        {GameMode::arena, GameLevel::normal, 30, 10, 3, 0, 400},
        {GameMode::none, GameLevel::hard, 30, 0, 3, 0, 300},
    };
    for (const Case& c : cases) {
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        GameSetup::stageSelect = c.stage;
        // The VIP level reaches GameSetup through the saved player level; there is no static field
        // for it in the selection.
        SavePrefs::SetInt("PlayerLevel", c.vip);
        // The rows carry no name, so the message spells out the inputs to show which one failed.
        std::string what = std::string(EnumName(c.mode)) + " level " + std::to_string(int(c.level)) + " stage " +
                           std::to_string(c.stage) + " vip " + std::to_string(c.vip);
        EXPECT_EQ(GameSetup::Healthy(), c.lives) << what;
        EXPECT_EQ(GameSetup::GetHealthyFor2Star(c.level), c.livesFor2Stars) << what;
        EXPECT_EQ(GameSetup::Money(), c.gold) << what;
    }
}

TEST_F(GameSetupTest, HeroesTakenIntoTheBattle) {
    using H = std::vector<HeroID>;
    // Stages 1 to 3 of normal mode ignore the saved lineup: none at stage 1, andor alone at 2 and
    // 3. From stage 4 the lineup counts, and an empty one is filled with andor at normal
    // difficulty only.
    struct Case {
        const char* name;
        GameMode mode;
        GameLevel level;
        int stage;
        H saved;
        H expected;
    } cases[] = {
        {"stage 1 takes none", GameMode::normal, GameLevel::normal, 1, {HeroID::kamui}, {}},
        {"stage 2 takes andor alone",
         GameMode::normal,
         GameLevel::hard,
         2,
         {HeroID::kamui, HeroID::arine},
         {HeroID::andor}},
        {"stage 3 takes andor alone", GameMode::normal, GameLevel::normal, 3, {}, {HeroID::andor}},
        {"later stages take the lineup", GameMode::normal, GameLevel::normal, 4, {HeroID::kamui}, {HeroID::kamui}},
        {"empty lineup at normal: andor", GameMode::normal, GameLevel::normal, 8, {}, {HeroID::andor}},
        {"empty lineup at hard: none", GameMode::normal, GameLevel::hard, 8, {}, {}},
        {"arena takes the lineup", GameMode::arena, GameLevel::normal, 1, {HeroID::bloon}, {HeroID::bloon}},
        {"normal tournament takes the lineup",
         GameMode::tournament,
         GameLevel::normal,
         2,
         {HeroID::dylan},
         {HeroID::dylan}},
        {"empty lineup in a tournament: none", GameMode::tournament, GameLevel::normal, 14, {}, {}},
    };
    for (const Case& c : cases) {
        GameSetup::gameMode = c.mode;
        GameSetup::gameLevel = c.level;
        GameSetup::stageSelect = c.stage;
        // An empty list has to be stored explicitly, because a missing key would read as the
        // default lineup with andor and hide the empty cases.
        GameDatas::SetHeroesUsed(c.saved);
        EXPECT_EQ(GameSetup::heroesUsed(), c.expected) << c.name;
    }
}

TEST_F(GameSetupTest, LegendTournamentTakesTheLegendListAndNothingWhileItIsUnset) {
    GameSetup::gameMode = GameMode::tournament;
    online.type = TournamentType::legend;
    GameDatas::SetHeroesUsed({HeroID::kamui});
    // Checked before the legend list is set: the saved kamui must not step in for it.
    EXPECT_TRUE(GameSetup::heroesUsed().empty());
    GameSetup::heroesUsedLegendTournament = std::vector<HeroID>{HeroID::wukong, HeroID::cowboy};
    EXPECT_EQ(GameSetup::heroesUsed(), (std::vector<HeroID>{HeroID::wukong, HeroID::cowboy}));
}

TEST_F(GameSetupTest, ItemsAndTowersTakenIntoTheBattle) {
    GameDatas::SetItemsUsed({ItemID::stuny, ItemID::magicHand});
    GameDatas::SetTowersUsed({TowerID::golem, TowerID::none});
    // In normal mode items are held back until stage 6, while the other modes allow them at any of
    // the stages tried. Towers follow no such rule and match the saved lineup in every row, empty
    // slot included.
    struct Case {
        GameMode mode;
        int stage;
        bool items;
    } cases[] = {{GameMode::normal, 1, false},
                 {GameMode::normal, 5, false},
                 {GameMode::normal, 6, true},
                 {GameMode::tournament, 3, true},
                 {GameMode::arena, 1, true}};
    for (const Case& c : cases) {
        GameSetup::gameMode = c.mode;
        GameSetup::stageSelect = c.stage;
        EXPECT_EQ(GameSetup::itemUsed().size(), c.items ? 2u : 0u) << c.stage;
        EXPECT_EQ(GameSetup::towersUsed(), (std::vector<TowerID>{TowerID::golem, TowerID::none}));
    }
}

TEST_F(GameSetupTest, DifficultyLabels) {
    // The text keys differ from the enumeration names: hard is looked up as "hell" and veryHard as
    // "nightmare".
    shell.texts = {{"normal", "Normal"}, {"hell", "Hard"}, {"nightmare", "Nightmare"}};
    EXPECT_EQ(GameLevelText::GetText(GameLevel::normal), "Normal");
    EXPECT_EQ(GameLevelText::GetText(GameLevel::hard), "Hard");
    EXPECT_EQ(GameLevelText::GetText(GameLevel::veryHard), "Nightmare");
    // A difficulty outside the enumeration gives no label at all rather than an empty one.
    EXPECT_FALSE(GameLevelText::GetText(GameLevel(3)).has_value());
}

} // namespace
} // namespace lw
