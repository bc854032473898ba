/*
 * Collects the roads of a stage and answers static queries about them. The queries read from two
 * places: GetPaths and GetWays use ways, copied once in Awake from the direct children of Paths,
 * while both GetRoads and GetCloserPoint go through ForEachPath, which searches the map for Path
 * components at each call. Returned references and pointers can lead into the map or its paths and
 * must not be kept beyond them.
 */
#include "battle/map/Map.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

#include <string>

namespace lw {

namespace {
constexpr float kNoPoint = 999;
} // namespace

Map* Map::Instance() {
    return SceneInstance<Map>::Get();
}

const Ways& Map::GetPaths() {
    // Static, so the returned reference stays valid when there is no map.
    static const Ways none;
    Map* m = Instance();
    return m ? m->ways : none;
}

const std::vector<Road>* Map::GetWays(WayType wayType, MovementType type) {
    Map* m = Instance();
    if (!m)
        return nullptr;
    auto byWay = m->ways.find(wayType);
    if (byWay == m->ways.end())
        return nullptr;
    auto byType = byWay->second.find(type);
    return byType == byWay->second.end() ? nullptr : &byType->second;
}

template <class F> void Map::ForEachPath(F&& visit) {
    Map* m = Instance();
    if (!m)
        return;
    std::vector<Path*> paths;
    m->gameObject()->GetComponentsInChildren<Path>(paths);
    for (Path* p : paths)
        if (p->wayType == WayType::normal)
            visit(*p);
}

std::vector<Lane> Map::GetRoads() {
    std::vector<Lane> roads;
    ForEachPath([&](Path& p) {
        const std::vector<Lane>& lanes = p.GetPath();
        // A road without lanes still gets an empty entry here, so indices match the normal paths;
        // the overload below drops such roads.
        roads.push_back(lanes.empty() ? Lane{} : lanes[0]);
    });
    return roads;
}

std::vector<const Lane*> Map::GetRoads(MovementType type) {
    std::vector<const Lane*> roads;
    ForEachPath([&](Path& p) {
        if (p.type != type)
            return;
        const std::vector<Lane>& lanes = p.GetPath();
        if (!lanes.empty())
            roads.push_back(&lanes[0]);
    });
    return roads;
}

Vector3 Map::GetCloserPoint(Vector3 pos) {
    float best = kNoPoint;
    Vector3 kept = pos;
    for (const Lane& road : GetRoads()) {
        const Vector3* nearest = nullptr;
        float nearestDistance = 0;
        for (const Vector3& p : road) {
            float d = Vector3::Distance(p, pos);
            if (!nearest || d < nearestDistance) {
                nearest = &p;
                nearestDistance = d;
            }
        }
        if (nearest && nearestDistance < best) {
            best = nearestDistance;
            kept = *nearest;
        }
    }
    // For pos (1, 2, 0) and a nearest point (4, 6, 0) the distance is 5, below 999, and the result
    // is (4, 6, 6).
    return {kept.x, kept.y, kept.y};
}

void Map::Awake() {
    SceneInstance<Map>::Set(this);
    GameObject* paths = nullptr;
    for (GameObject* child : gameObject()->children())
        if (!child->IsDestroyed() && child->name == "Paths") {
            paths = child;
            break;
        }
    if (!paths) {
        LW_LOG_ERROR("map " + gameObject()->name + " has no Paths");
        return;
    }
    for (GameObject* child : paths->children()) {
        Path* path = child->GetComponent<Path>();
        if (!path)
            continue;
        const std::vector<Lane>& lanes = path->GetPath();
        if (lanes.empty() || lanes[0].empty()) {
            LW_LOG_ERROR("road " + child->Path() + " has fewer than 3 waypoints and is left out");
            // Left-out roads take no index: if the second of three of a kind fails, the third
            // becomes index 1.
            continue;
        }
        ways[path->wayType][path->type].push_back(lanes);
    }
}

void Map::OnDestroy() {
    SceneInstance<Map>::Clear(this);
}

} // namespace lw
