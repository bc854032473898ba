#pragma once
// The barracks: keeps its squad of soldiers alive around the point's rally
// point, replaces the fallen after the respawn period and upgrades the
// squad in place when the tower levels up.
//
// Contract
// - Squad size: 2, + countSoldierAbility1 with skill 1, + countSoldierAbility4
//   with skill 4. Respawn period: the level's timeAttack, × ratioRevivalAbility3
//   with skill 3 (seconds of game time).
// - Init (the tower's build completed): finds its point and the point's
//   TowerPoint_SoldierManager (every point template carries one; a point
//   without it is a logged content fault and keeps no squad), then
//   walks the squad out 0.5 s apart and, forever, starts the respawn timer
//   whenever the squad is short and creates one soldier when it runs out.
// - CreateSoldier never exceeds the squad size. A soldier is a pooled copy
//   of the level's template (TrooperDatabase::GetSoldierSource) placed
//   (0, −0.5, −0.5) from the point, joined to both lists, linked to this
//   tower and the point (ISoldierUnit::SetTower, SoldierGetMovement), spawned,
//   and armed with a one-shot knock-down callback that takes it out of both
//   lists and re-forms the squad (Sort(false)).
// - A level change shows the level object, replaces every soldier of this
//   tower by one of the new template at the same index, place, stand point
//   and target (a pooled copy of the tower's "Sources/SoldierUpgradeCompleted"
//   under it), and above
//   level 1 fills the squad at once.
// - OnDestroyObject despawns every soldier of the point (of both towers)
//   and empties both lists; a tower is only ever removed with its whole
//   point (Clear), so the other tower's list is never left stale.
// Frame loop only.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "battle/core/ISoldierTower.h"
#include "data/TowerDatabase.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class Tower;
class TowerPoint;
class TowerPoint_SoldierManager;
class TowerTrooperElement_Action;
class Tower_Data;
class TrooperDatabase;

class TowerTrooper_SoldierManager final : public Component,
                                          public IObjectInit,
                                          public IObjectDestroy,
                                          public ISoldierTower {
public:
    static constexpr int kBaseSoldiers = 2;
    static constexpr float kWalkOutStep = 0.5f;
    static constexpr Vector3 kDoorOffset{0, -0.5f, -0.5f};

    std::vector<ObjectHandle> levelNormals;
    std::vector<ObjectHandle> levelExtras;
    std::vector<ObjectHandle> listSoldiers;
    Handle<TowerPoint> towerPoint;
    Handle<TowerPoint_SoldierManager> soldiersManager;
    Handle<TowerTrooperElement_Action> action;
    Handle<Tower_Data> tower_Data;
    float time = 0;

    int maxSoldier() const;
    float timeSpawn() const;
    const TrooperDatabase* database() const;

    void CreateSoldier();
    void OnLevelChanged(TowerLevel level);
    void ReloadSoldiers();
    void ReloadImediate();

    void Init() override;
    void OnDestroyObject() override;

    const BaseData* SoldierStats() const override;
    float soldierHealthRatio() const override;
    float xDamage() const override;
    float xSpeed() const override;
    float critRatio() const override;
    bool hasHellFire() const override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerTrooper_SoldierManager>& f) {
        f.Field("levelNormals", &TowerTrooper_SoldierManager::levelNormals)
            .Field("levelExtras", &TowerTrooper_SoldierManager::levelExtras);
    }

private:
    Routine IESpawn();
    GameObject* SoldierSource() const;
    // Links, spawns and arms a soldier just taken from the pool.
    void Bring(GameObject* soldier);
    void OnSoldierDown();
    bool isBottomTower() const;
    int skillLevel() const;

    RoutineHandle m_spawn;
    Handle<Tower> m_tower;
};

} // namespace lw
