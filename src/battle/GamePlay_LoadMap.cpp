/*
 * Turns the selected stage into a map object as soon as the component wakes. The stage's record is
 * looked up first, then a template is instantiated or a bare object made, and roads and hero
 * points are built from the record's geometry if the object has no Map yet. A stage without a
 * record sends the player back to the menu and gives null.
 */
#include "battle/GamePlay_LoadMap.h"

#include "battle/IBattleServices.h"
#include "battle/Map.h"
#include "battle/Path.h"
#include "data/GameSetup.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace lw {
namespace {

// Repeats y as z, so (3, 2) becomes (3, 2, 2), the map's rule for points.
Vector3 OnField(Vector2 p) {
    return {p.x, p.y, p.y};
}

void BuildPaths(GameObject* mapObject, const MapGeometry& geometry) {
    GameObject* paths = CreateObject("Paths", mapObject);
    for (const RoadDefinition& road : geometry.roads) {
        GameObject* pathObject = CreateObject(road.name, paths);
        Path* path = pathObject->AddComponent<Path>();
        path->type = road.type;
        path->wayType = road.wayType;
        path->radius = road.radius;
        path->countLand = road.countLand;
        for (size_t i = 0; i < road.points.size(); ++i) {
            GameObject* point = CreateObject("Point" + std::to_string(i), pathObject);
            point->transform().SetPosition(OnField(road.points[i]));
        }
    }
}

} // namespace

void GamePlay_LoadMap::Awake() {
    LoadMap();
}

const MapDatabase* GamePlay_LoadMap::FindMapDatabase() {
    if (GameSetup::gameMode == GameMode::normal)
        return ResourcesData::GetMapDatabases(GameSetup::stageSelect);
    // Any mode other than normal lands here, with the same stage number used on the tournament
    // table.
    return ResourcesData::GetMapTournamentDatabase(GameSetup::stageSelect);
}

GameObject* GamePlay_LoadMap::LoadMap() {
    const MapDatabase* map = FindMapDatabase();
    if (!map) {
        LW_LOG_ERROR("stage " + std::to_string(GameSetup::stageSelect) + " of mode " +
                     std::to_string(int(GameSetup::gameMode)) + " has no map; back to the menu");
        BattleServices().PushNotice("comingSoon");
        BattleServices().LoadMenu();
        return nullptr;
    }
    return BuildMap(*map);
}

GameObject* GamePlay_LoadMap::BuildMap(const MapDatabase& map) {
    GameObject* mapObject = nullptr;
    if (!map.mapSource.empty())
        mapObject = Templates::Instantiate(map.mapSource);
    if (!mapObject) {
        if (!map.mapSource.empty())
            LW_LOG_ERROR("the map template '" + map.mapSource + "' did not load; the map shows its roads only");
        mapObject = CreateObject("Map");
    }
    // Set before the points are made, since moving the parent afterwards would carry them along.
    mapObject->transform().localPosition = {0, 0, 0};
    // A template that brings its own Map is used as it is, and the geometry is not read.
    if (mapObject->GetComponent<Map>())
        return mapObject;

    BuildPaths(mapObject, map.geometry);
    GameObject* heroPoints = CreateObject("HeroPoints", mapObject);
    for (size_t i = 0; i < map.geometry.heroPoints.size(); ++i)
        CreateObject("HeroPoint" + std::to_string(i), heroPoints)
            ->transform()
            .SetPosition(OnField(map.geometry.heroPoints[i]));
    GameObject* start = CreateObject("HeroStartPoint", mapObject);
    start->transform().SetPosition(OnField(map.geometry.heroStartPoint));

    // Added once roads and points exist. The two handles are filled after AddComponent returns, so
    // code that runs during the add cannot read them yet.
    Map* component = mapObject->AddComponent<Map>();
    component->heroPoints = ObjectHandle(heroPoints);
    component->heroStartPoint = ObjectHandle(start);
    return mapObject;
}

} // namespace lw
