#pragma once
// The battle about to be played: set by the screens that start a battle
// before they load the battle scene, read by the battle throughout. The
// fields live for the run and are never stored; the derived values are
// computed from them and the player data on every read.

#include "data/GameLevel.h"
#include "data/GameMode.h"
#include "data/HeroID.h"
#include "data/ItemID.h"
#include "data/TowerID.h"

#include <optional>
#include <vector>

namespace lw {

class GameSetup {
public:
    static inline GameMode gameMode = GameMode::normal;
    static inline GameLevel gameLevel = GameLevel::normal;
    // 1-based, within the mode's list of stage maps.
    static inline int stageSelect = 14;
    // The heroes of a legend-tournament battle, set by the legend screen.
    static inline std::optional<std::vector<HeroID>> heroesUsedLegendTournament;

    // The lives the battle starts with.
    static int Healthy() { return GetHealthy(gameLevel); }
    // Normal mode: 20, 10, 3 by difficulty; tournament: 3 plus the VIP
    // addition; arena and none: 3.
    static int GetHealthy(GameLevel level);
    // The lives that must remain for two stars: 10, 5, 2 in normal mode, else 0.
    static int GetHealthyFor2Star(GameLevel level);
    // Start gold: 300 (normal stages below 20, arena, none), 1,500 (normal
    // stages from 20), 3,000 (tournament), plus the VIP gold addition.
    static int Money();
    // The heroes taken in: none on normal stage 1, andor alone on normal
    // stages 2 and 3, the legend list in a legend tournament (empty while it
    // is unset), else the saved lineup, or andor alone when that is empty in
    // normal mode at difficulty normal.
    static std::vector<HeroID> heroesUsed();
    static std::vector<TowerID> towersUsed();
    // Empty on normal stages 1 to 5, else the saved item lineup.
    static std::vector<ItemID> itemUsed();
};

} // namespace lw
