#pragma once
// The registry of the map's tower points by object name, the bulk
// operations of tutorials and battle items, and the templates of the tower
// kinds that the points build from.
//
// Contract
// - When it wakes it becomes Instance() and registers, in hierarchy order,
//   the active TowerPoints of the loaded map and of its own subtree. When
//   neither has any, it makes one point per tower point of the stage's
//   geometry (template "TowerPoint", named as the geometry names it) under
//   its child "TowerPoints", so a script taps "<manager path>/TowerPoints/
//   <name>". A name met twice is logged; the first point keeps it.
// - GetTowerPoint of a name that is not registered gives none.
// - GetTowerSource(database) is the kind's template object, made once per
//   battle (inactive, under the manager's "TowerSources") and handed to the
//   pool as the source of the kind's towers; none when the template does
//   not load.
// - ShowAll reveals the points one by one, 0.2 s of game time apart.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class MapGeometry;
class TowerDatabase;
class TowerPoint;

class TowerPointManager final : public Component {
public:
    static constexpr const char* kPointTemplate = "TowerPoint";
    static constexpr const char* kPointsName = "TowerPoints";
    static constexpr const char* kSourcesName = "TowerSources";
    static constexpr float kShowStep = 0.2f;

    // The towers' pooled effects and pop-ups, registered by object name.
    std::vector<ObjectHandle> sources;
    // Effects the battle core asks the scene pool for by name (the rope's
    // vines), registered with it when the manager wakes.
    std::vector<ObjectHandle> sharedSources;

    static TowerPointManager* Instance();

    // A pooled copy of the towers' source of that name, placed as the pool's
    // forms place it; a name the towers do not hold goes to the scene's pool.
    static GameObject* GetPooled(std::string_view name, GameObject* parent, Vector3 localPosition = {});
    static GameObject* GetPooled(std::string_view name, Vector3 position);

    TowerPoint* GetTowerPoint(std::string_view name) const;
    // Registered points in registry order.
    const std::vector<Handle<TowerPoint>>& points() const { return m_order; }
    void LockAll();
    void OpenAll();
    void Open(TowerPoint* point);
    void TurnOffAll();
    void ShowAll();
    void HintHellFire(bool value);

    static GameObject* GetTowerSource(const TowerDatabase& database);

    // Makes one point per geometry tower point under `parent`; the points made.
    static std::vector<TowerPoint*> BuildPoints(const MapGeometry& geometry, GameObject* parent);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<TowerPointManager>& f) {
        f.Field("sources", &TowerPointManager::sources).Field("sharedSources", &TowerPointManager::sharedSources);
    }

private:
    void Register(TowerPoint* point);
    GameObject* FindEffect(std::string_view name) const;
    Routine IEShowAll();

    std::map<std::string, Handle<TowerPoint>, std::less<>> m_towerPoints;
    std::vector<Handle<TowerPoint>> m_order;
    std::map<std::string, ObjectHandle, std::less<>> m_sources;
    ObjectHandle m_sourcesHolder;
};

} // namespace lw
