#pragma once
// The loaded stage map: the component on the map object copied into the
// battle scene. Its child "Paths" holds one path object per road.
//
// Contract
// - When the map object wakes it becomes Instance() and gathers, for each
//   direct child of "Paths" in order that carries a Path, the road's lanes
//   under ways[wayType][type]; the child order is the road order, so road
//   index 0 is the first path object of its kind. A road whose lanes are
//   empty (fewer than 3 waypoints) is left out with a logged content error.
// - Instance() is cleared when the map object is destroyed; the static
//   queries answer as for an empty map without one.
// - Frame loop only.

#include "battle/map/Path.h"
#include "data/MovementType.h"
#include "data/WayType.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <map>
#include <vector>

namespace lw {

// A road: its lanes, the centre lane first.
using Road = std::vector<Lane>;
using Ways = std::map<WayType, std::map<MovementType, std::vector<Road>>>;

class Map : public Component {
public:
    ObjectHandle heroPoints;
    ObjectHandle heroStartPoint;
    Ways ways;

    static Map* Instance();

    // ways of the loaded map.
    static const Ways& GetPaths();
    // The roads of one family, or none.
    static const std::vector<Road>* GetWays(WayType wayType, MovementType type);
    // For every normal road under the map (active path objects, in hierarchy
    // order), a copy of its centre lane.
    static std::vector<Lane> GetRoads();
    // The centre lanes themselves of the normal roads of one movement type;
    // callers must not change them.
    static std::vector<const Lane*> GetRoads(MovementType type);
    // The centre-lane point of a normal road nearest to pos (3D distance),
    // with its depth set to its y; (pos.x, pos.y, pos.y) when no point is
    // closer than 999.
    static Vector3 GetCloserPoint(Vector3 pos);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<Map>& f) {
        f.Field("heroPoints", &Map::heroPoints).Field("heroStartPoint", &Map::heroStartPoint);
    }

private:
    template <class F> static void ForEachPath(F&& visit);
};

} // namespace lw
