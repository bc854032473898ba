/*
 * Derives the battle's starting values from the static setup fields, the VIP benefit and the saved
 * lineups. Nothing is cached, so changing gameMode, gameLevel or stageSelect changes the next
 * answer.
 */
#include "data/GameSetup.h"

#include "data/GameDatas.h"
#include "data/IOnlineServices.h"
#include "data/VipBenefit.h"

namespace lw {

int GameSetup::GetHealthy(GameLevel level) {
    switch (gameMode) {
    case GameMode::normal:
        if (level == GameLevel::normal)
            return 20;
        if (level == GameLevel::hard)
            return 10;
        // Covers veryHard and also any value outside the enum.
        return 3;
    case GameMode::tournament:
        return 3 + VipBenefit::current().healthyTournamentAddition;
    case GameMode::arena:
    case GameMode::none:
        break;
    }
    return 3;
}

int GameSetup::GetHealthyFor2Star(GameLevel level) {
    if (gameMode != GameMode::normal)
        return 0;
    switch (level) {
    case GameLevel::normal:
        return 10;
    case GameLevel::hard:
        return 5;
    case GameLevel::veryHard:
        return 2;
    }
    return 0;
}

int GameSetup::Money() {
    int base = 300;
    // Only normal mode looks at the stage: 19 gives 300 and 20 gives 1,500, so a VIP addition of
    // 100 makes 1,600 on stage 20.
    if (gameMode == GameMode::normal)
        base = stageSelect < 20 ? 300 : 1500;
    else if (gameMode == GameMode::tournament)
        base = 3000;
    return base + VipBenefit::current().goldAddition;
}

std::vector<HeroID> GameSetup::heroesUsed() {
    // The order of the checks is the priority. The fixed lineups of stages 1 to 3 hold at every
    // difficulty and come before the saved lineup, which therefore has no effect there.
    if (gameMode == GameMode::normal && stageSelect == 1)
        return {};
    if (gameMode == GameMode::normal && (stageSelect == 2 || stageSelect == 3))
        return {HeroID::andor};
    // Returns even when the legend list is unset, so the saved lineup never stands in for it.
    if (gameMode == GameMode::tournament && OnlineServices().tournamentType() == TournamentType::legend)
        return heroesUsedLegendTournament.value_or(std::vector<HeroID>{});
    std::vector<HeroID> saved = GameDatas::heroesUsed();
    if (!saved.empty())
        return saved;
    if (gameMode == GameMode::normal && gameLevel == GameLevel::normal)
        return {HeroID::andor};
    return saved;
}

std::vector<TowerID> GameSetup::towersUsed() {
    return GameDatas::towersUsed();
}

std::vector<ItemID> GameSetup::itemUsed() {
    if (gameMode == GameMode::normal && stageSelect >= 1 && stageSelect <= 5)
        return {};
    return GameDatas::itemsUsed();
}

} // namespace lw
