/*
 * Answers map queries with nothing: no instance, no ways and no roads, while GetCloserPoint keeps
 * x and y and sets z to y.
 */
#include "battle/Map.h"
namespace lw {
Map* Map::Instance() {
    return nullptr;
}
const Ways& Map::GetPaths() {
    // Static, so the returned reference outlives the call.
    static const Ways none;
    return none;
}
const std::vector<Road>* Map::GetWays(WayType, MovementType) {
    return nullptr;
}
std::vector<Lane> Map::GetRoads() {
    return {};
}
std::vector<const Lane*> Map::GetRoads(MovementType) {
    return {};
}
Vector3 Map::GetCloserPoint(Vector3 pos) {
    return {pos.x, pos.y, pos.y};
}
void Map::Awake() {}
void Map::OnDestroy() {}
} // namespace lw
