#pragma once
// A tower's level and the stats of that level.
//
// Contract
// - `database` is the tower's kind definition; the tower point sets it when
//   it takes the tower from the pool. Without one, the data component looks
//   up the definition its template was last handed out for (SourceLinks).
// - SetLevel stores a triple that has stats (HasData), replaces currentData
//   with a copy of that level's stats and raises onLevelChanged; a triple
//   without stats (past the last node, level 4 without a branch, level 5)
//   changes nothing, raises nothing and answers false.
// - Init (spawn step, also run for a preview tower) finds the nearest
//   TowerPoint above the tower and sets level (1,0,0).
// - LevelUp moves (1,0,0) → (2,0,0) → (3,0,0) and, once a branch is set,
//   (4,b,n) → (4,b,n+1); then the point refreshes its range and raises
//   its onTowerUpgraded. It answers whether the level changed.
// Frame loop only.

#include "battle/core/Base_Data.h"
#include "battle/core/IObjectInit.h"
#include "data/TowerData.h"
#include "data/TowerDatabase.h"
#include "platform/Handle.h"
#include "platform/Signal.h"

namespace lw {

class TowerPoint;

class Tower_Data : public Base_Data, public IObjectInit {
public:
    const TowerDatabase* database = nullptr;
    Signal<TowerLevel> onLevelChanged;
    Handle<TowerPoint> towerPoint;

    const TowerLevel& level() const { return m_level; }
    bool SetLevel(TowerLevel level);
    // The working stats of the level, or null before the first level.
    const TowerData* stats() const { return current<TowerData>(); }

    void Init() override;
    [[nodiscard]] virtual bool LevelUp();
    // Below level 3: (level + 1, branch, node); from level 3: (4, branch, node + 1).
    TowerLevel GetNextLevel(int branch) const;
    // Level 4 on `branch`, keeping the node; no event, no new stats.
    void SetBranch(int branch);

    // True when the definition has stats for the triple.
    static bool HasData(const TowerDatabase* database, TowerLevel level);
    // The authored stats of the triple, or null (unlogged) when there are none.
    static const TowerData* GetStats(const TowerDatabase* database, TowerLevel level);

    void Awake() override;

    static void Reflect(Fields<Tower_Data>& f) { Base_Data::ReflectBase(f); }

private:
    TowerLevel m_level{0, 0, 0};
};

} // namespace lw
