#pragma once
// What the shell's scenes read of the content definitions: the loading
// screen's tower tip, the stage map that the battle scene shows, and
// whether a pet or hero left by a battle is defined.
// Frame loop only.

#include "data/HeroID.h"
#include "data/PetID.h"
#include "platform/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace lw {

struct StageRoad {
    std::vector<Vector2> points;
    float radius = 1;
};

struct StageLayout {
    int stage = 0;
    std::string name;
    // Object template of the battle map (may be empty).
    std::string mapSource;
    std::vector<StageRoad> roads;
    std::vector<Vector2> towerPoints;
};

class ShellContent {
public:
    // "<tower name> - <its level-1 description>" of a tower drawn from the
    // cosmetic random source; empty when no tower is defined.
    static std::string RandomTowerTip();
    // The normal stage's layout; none when no such stage is defined.
    static std::optional<StageLayout> NormalStage(int stage);
    static bool HasPet(PetID petID);
    static bool HasHero(HeroID heroID);
};

} // namespace lw
