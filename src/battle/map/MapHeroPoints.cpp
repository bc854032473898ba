/*
 * Turns a hero slot's index into a position on the current map, with each of the two queries
 * falling back on the other's data.
 */
#include "battle/map/MapHeroPoints.h"

#include "battle/map/Map.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>

namespace lw {

Vector3 MapHeroPoints::GetHeroEndPoint(int index) {
    Map* map = Map::Instance();
    if (!map)
        return {};
    GameObject* points = map->heroPoints.Get();
    int count = points ? points->childCount() : 0;
    if (count == 0) {
        LW_LOG_ERROR("the map has no hero points; hero " + std::to_string(index) + " stands at its start point");
        // Read directly instead of through GetHeroStartPoint, which would call back here without
        // end when the map has no start point.
        GameObject* start = map->heroStartPoint.Get();
        return start ? start->transform().position() : Vector3{};
    }
    if (index < 0 || index >= count) {
        LW_LOG_ERROR("the map has " + std::to_string(count) + " hero points; hero " + std::to_string(index) +
                     " stands at the last");
        // With 3 points, index 5 becomes 2 and index -1 becomes 0.
        index = index < 0 ? 0 : count - 1;
    }
    return points->GetChild(index)->transform().position();
}

Vector3 MapHeroPoints::GetHeroStartPoint(int index) {
    Map* map = Map::Instance();
    if (map)
        if (GameObject* start = map->heroStartPoint.Get())
            return start->transform().position();
    return GetHeroEndPoint(index);
}

} // namespace lw
