/*
 * Answers the shell's questions from ResourcesData without handing out the database records
 * themselves. A missing definition comes back as an empty string, no layout or false, so callers
 * need no null checks on records.
 */
#include "shell/ShellContent.h"

#include "data/ResourcesData.h"
#include "platform/Random.h"

namespace lw {

std::string ShellContent::RandomTowerTip() {
    const auto& towers = ResourcesData::GetTowerDatabases();
    if (towers.empty())
        return {};
    // The upper bound is exclusive: with 3 towers the draw gives 0, 1 or 2. The empty list was
    // ruled out above, so the range holds at least one index.
    const TowerDatabase* tower = towers[size_t(Random::Cosmetic().Range(0, int(towers.size())))].get();
    if (!tower)
        return {};
    return tower->towerName() + " - " + tower->GetDescribe(TowerLevel{1, 0, 0});
}

std::optional<StageLayout> ShellContent::NormalStage(int stage) {
    const MapDatabase* map = ResourcesData::GetMapDatabases(stage);
    if (!map)
        return std::nullopt;
    StageLayout layout;
    layout.stage = map->stage;
    layout.name = map->mapName();
    layout.mapSource = map->mapSource;
    // Points and radius are copied, so the layout stays valid independently of the map record.
    for (const RoadDefinition& road : map->geometry.roads)
        layout.roads.push_back({road.points, road.radius});
    for (const TowerPointDefinition& point : map->geometry.towerPoints)
        layout.towerPoints.push_back(point.position);
    return layout;
}

bool ShellContent::HasPet(PetID petID) {
    // `none` is refused before the lookup, so it counts as absent whatever the database holds.
    return petID != PetID::none && ResourcesData::GetPetDatabase(petID) != nullptr;
}

bool ShellContent::HasHero(HeroID heroID) {
    return heroID != HeroID::none && ResourcesData::GetHeroDatabase(heroID) != nullptr;
}

} // namespace lw
