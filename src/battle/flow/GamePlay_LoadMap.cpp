/*
 * Turns the stage selected in GameSetup into a map object in the scene. Awake calls LoadMap, which
 * finds the definition and hands it to BuildMap; with no definition it sends the player to the
 * menu instead. BuildMap sets the camera bounds, copies the template or makes a bare object, and
 * returns early when the template carries its own Map. Otherwise the helpers above it fill the
 * object from the definition's geometry, and the Map component comes last. The bounds are shared
 * static state of Camera_Movement, which OnDestroy clears.
 */
#include "battle/flow/GamePlay_LoadMap.h"

#include "battle/map/Map.h"
#include "battle/map/MapBackdrop.h"
#include "battle/map/MapLayers.h"
#include "battle/map/Path.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "data/MapDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/render/LineRenderer.h"
#include "shell/camera/Camera_Movement.h"

namespace lw {
namespace {

// Roads are drawn under the units (depth above the field's |y| <= 9).
constexpr float kRoadDepth = 50;
// Added once to the full road width, not to each side. A radius of 1 gives a bed 2.35 wide and a
// verge strip 2.65 wide, so 0.15 of verge shows on either side.
constexpr float kRoadVerge = 0.35f;

// Path objects take their children as waypoints, so the drawn road sits
// apart from them.
void DrawRoad(GameObject* art, const RoadDefinition& road) {
    // One point makes no line. The path object still exists, because BuildPaths creates it and its
    // waypoints before drawing.
    if (road.points.size() < 2)
        return;
    std::vector<Vector3> points;
    points.reserve(road.points.size());
    for (Vector2 p : road.points)
        points.push_back({p.x, p.y, p.y});
    auto line = [&](const std::string& name, float width, Color color, float depth) {
        GameObject* o = CreateObject(road.name + name, art);
        o->transform().SetPosition({0, 0, depth});
        LineRenderer* r = o->AddComponent<LineRenderer>();
        r->SetPositions(points);
        r->width = width;
        r->SetColor(color);
        r->sortingLayer = -50;
    };
    const float width = 2 * road.radius + kRoadVerge;
    // The verge lies one unit deeper than the bed, so the wider strip shows only at the edges.
    line("Verge", width + 0.3f, Color{0.45f, 0.36f, 0.22f, 1}, kRoadDepth + 1);
    line("Bed", width, Color{0.78f, 0.66f, 0.45f, 1}, kRoadDepth);
}

Vector3 OnField(Vector2 p) {
    return {p.x, p.y, p.y};
}

void BuildPaths(GameObject* mapObject, const MapGeometry& geometry) {
    GameObject* paths = CreateObject("Paths", mapObject);
    GameObject* art = CreateObject("RoadArt", mapObject);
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
        DrawRoad(art, road);
    }
}

// The stage's walkable area on the map object (the navigation uses the area
// enabled last), and each obstacle as an object of its own: the area carves
// it out while it is enabled, and a rolling shot meets its trigger outline.
void BuildWalkable(GameObject* mapObject, const WalkableArea& walkable) {
    // Returning here leaves no NavMeshArea on the map at all.
    if (walkable.empty())
        return;
    // Created inactive and switched on at the end, so the area and its obstacles are first enabled
    // with outlines, holes and shapes already filled in.
    GameObject* areaObject = CreateObject("Walkable", mapObject, false);
    NavMeshArea* area = areaObject->AddComponent<NavMeshArea>();
    // Without an outline the area keeps the outlines it was constructed with; holes and obstacles
    // still apply.
    if (!walkable.outline.empty())
        area->outlines = {walkable.outline};
    area->holes = walkable.holes;
    for (size_t i = 0; i < walkable.obstacles.size(); ++i) {
        GameObject* o = CreateObject("Obstacle" + std::to_string(i), areaObject);
        PolygonCollider2D* shape = o->AddComponent<PolygonCollider2D>();
        shape->points = walkable.obstacles[i];
        shape->isTrigger = true;
        o->AddComponent<NavMeshObstacle>();
    }
    areaObject->SetActive(true);
}

// Each segment of a coastline as a line collider on the "Coastline" layer.
void BuildCoastlines(GameObject* mapObject, const std::vector<std::vector<Vector2>>& coastlines) {
    if (coastlines.empty())
        return;
    GameObject* shore = CreateObject("Coastline", mapObject);
    // A coastline is an open line: four points give three segments, and the last point is not
    // joined to the first. Writing i + 1 < size() also copes with an empty list, where size() - 1
    // would wrap round.
    for (size_t k = 0; k < coastlines.size(); ++k)
        for (size_t i = 0; i + 1 < coastlines[k].size(); ++i) {
            GameObject* o = CreateObject("Coastline" + std::to_string(k) + "_" + std::to_string(i), shore);
            o->SetLayer(MapLayers::kCoastline);
            PolygonCollider2D* line = o->AddComponent<PolygonCollider2D>();
            line->points = {coastlines[k][i], coastlines[k][i + 1]};
        }
}

} // namespace

// Built in Awake because GamePlay_SpawnEnemies looks for Map::Instance() in its Start and runs no
// wave without one.
void GamePlay_LoadMap::Awake() {
    LoadMap();
}

const MapDatabase* GamePlay_LoadMap::FindMapDatabase() {
    if (GameSetup::gameMode == GameMode::normal)
        return ResourcesData::GetMapDatabases(GameSetup::stageSelect);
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

void GamePlay_LoadMap::OnDestroy() {
    Camera_Movement::ClearLoadedBounds();
}

GameObject* GamePlay_LoadMap::BuildMap(const MapDatabase& map) {
    Camera_Movement::SetLoadedBounds(map.geometry.boundsCenter, map.geometry.boundsExtents);
    GameObject* mapObject = nullptr;
    // An empty mapSource is a valid definition and gives a bare map without an error; only a named
    // template that fails to load is logged.
    if (!map.mapSource.empty())
        mapObject = Templates::Instantiate(map.mapSource);
    if (!mapObject) {
        if (!map.mapSource.empty())
            LW_LOG_ERROR("the map template '" + map.mapSource + "' did not load; the map shows its roads only");
        mapObject = CreateObject("Map");
    }
    mapObject->transform().SetLocalPosition({0, 0, 0});
    // A template with its own Map is taken as it is: apart from the camera bounds, nothing of the
    // definition's geometry is added.
    if (mapObject->GetComponent<Map>())
        return mapObject;

    MapBackdrop* backdrop = mapObject->AddComponent<MapBackdrop>();
    backdrop->center = map.geometry.boundsCenter;
    backdrop->extents = map.geometry.boundsExtents;
    BuildPaths(mapObject, map.geometry);
    BuildWalkable(mapObject, map.geometry.walkable);
    BuildCoastlines(mapObject, map.geometry.coastlines);
    GameObject* heroPoints = CreateObject("HeroPoints", mapObject);
    for (size_t i = 0; i < map.geometry.heroPoints.size(); ++i)
        CreateObject("HeroPoint" + std::to_string(i), heroPoints)
            ->transform()
            .SetPosition(OnField(map.geometry.heroPoints[i]));
    GameObject* start = CreateObject("HeroStartPoint", mapObject);
    start->transform().SetPosition(OnField(map.geometry.heroStartPoint));

    // Added after the paths, walkable area and hero points, so they are already under the object
    // when the Map arrives.
    Map* component = mapObject->AddComponent<Map>();
    component->heroPoints = ObjectHandle(heroPoints);
    component->heroStartPoint = ObjectHandle(start);
    return mapObject;
}

} // namespace lw
