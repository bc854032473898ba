#pragma once
// What the soldier-keeping towers (the barracks, the alien tower) share:
// they keep a squad alive around the point's rally point, replace the
// fallen after the respawn period and upgrade the squad in place when the
// tower levels up. A kind says how big its squad is, how fast it comes
// back, which template and stats its soldiers have.
//
// Contract
// - Init (the tower's build completed): finds its point and the point's
//   TowerPoint_SoldierManager (every point template carries one; a point
//   without it is a logged content fault and keeps no squad), then
//   walks the squad out 0.5 s apart and, forever, starts the respawn timer
//   whenever the squad is short and creates one soldier when it runs out
//   (timeSpawn, seconds of game time).
// - CreateSoldier never exceeds maxSoldier(). A soldier is a pooled copy
//   of the level's template (SoldierSourceName) placed (0, −0.5, −0.5) from
//   the point, joined to both lists, linked to this tower and the point
//   (ISoldierUnit::SetTower, SoldierGetMovement), spawned, and armed with a
//   one-shot knock-down callback that takes it out of both lists and
//   re-forms the squad (Sort(false)).
// - A level change shows the level object, replaces every soldier of this
//   tower by one of the new template at the same index, place, stand point
//   and target (a pooled copy of the tower's "Sources/SoldierUpgradeCompleted"
//   under it), and above level 1 fills the squad at once.
// - OnDestroyObject despawns every soldier of the point (of both towers)
//   and empties both lists; a tower is only ever removed with its whole
//   point (Clear), so the other tower's list is never left stale.
// - The multipliers the soldiers read (xDamage, xSpeed, critRatio) are the
//   point's while this tower is the point's bottom one, else 1, 1, 0.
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
#include <string_view>
#include <vector>

namespace lw {

class Tower;
class TowerPoint;
class TowerPoint_SoldierManager;
class TowerTrooperElement_Action;
class Tower_Data;

class TowerSoldierSpawner : public Component, public IObjectInit, public IObjectDestroy, public ISoldierTower {
public:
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

    virtual int maxSoldier() const = 0;
    virtual float timeSpawn() const = 0;

    void CreateSoldier();
    void OnLevelChanged(TowerLevel level);
    void ReloadSoldiers();
    void ReloadImediate();

    void Init() override;
    void OnDestroyObject() override;

    float xDamage() const override;
    float xSpeed() const override;
    float critRatio() const override;
    bool hasHellFire() const override;

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectSpawner(Fields<T>& f) {
        f.Field("levelNormals", &T::levelNormals).Field("levelExtras", &T::levelExtras);
    }

protected:
    // The soldier template of a level (empty when the level names none).
    virtual std::string_view SoldierSourceName(TowerLevel level) const = 0;
    // The skills bought for the tower, read once when it spawns.
    int skillLevel() const;

private:
    Routine IESpawn();
    GameObject* SoldierSource() const;
    // Links, spawns and arms a soldier just taken from the pool.
    void Bring(GameObject* soldier);
    void OnSoldierDown();
    bool isBottomTower() const;

    RoutineHandle m_spawn;
    Handle<Tower> m_tower;
};

} // namespace lw
