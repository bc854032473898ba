#pragma once
// Puts the stage's map into the battle scene when the battle root is made.
//
// Contract
// - The stage is GameSetup.stageSelect among the normal stages in normal
//   mode and among the tournament stages in tournament and arena mode.
// - The map definition's template (mapSource) is copied into the scene at
//   the origin. A template that brings no Map of its own is given one, with
//   its roads ("Paths", one path object per road of the definition's
//   geometry, its waypoints as children at depth z = y, the road drawn
//   under the units), hero points and a ground over the camera bounds, so
//   the content's maps need only their art. A geometry with a walkable area
//   adds "Walkable" (a NavMeshArea of its outline and holes, the area the
//   navigation uses) with one "Obstacle<i>" child per obstacle (a trigger
//   PolygonCollider2D and a NavMeshObstacle); without one the navigation
//   keeps the open plane.
// - Building a map hands its camera bounds to the battle camera
//   (Camera_Movement::SetLoadedBounds); the loader's end clears them.
// - A stage without a map definition is logged, the player is told
//   ("comingSoon") and the battle leaves for the menu; nothing else loads.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class GameObject;
class MapDatabase;

class GamePlay_LoadMap final : public Component {
public:
    // The map object made, or null.
    GameObject* LoadMap();
    // Makes the map object of a definition (what LoadMap does once the
    // definition is found).
    static GameObject* BuildMap(const MapDatabase& map);
    static const MapDatabase* FindMapDatabase();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace lw
