#pragma once
// A tower as a whole: its two models (under construction, built), its level
// through Tower_Data, the prices of its levels and its upgrade test.
//
// Contract
// - Prices and ranges of a next level come back as none when that level
//   has no stats (past the last node, level 4 without a branch): callers
//   show no price and buy nothing.
// - cost is the gold spent on the tower: the prices of (1..min(level,3),0,0)
//   and, at level 4, of (4,branch,1..node).
// - canUpgrade reads the battle's gold: false at the last node of either
//   branch; below level 3 the next level's price; at level 3 either
//   branch's first price; at level 4 the current branch's next price.
// - LevelUp and UpgradeBranch answer whether the level changed; a refused
//   change leaves the level as it was. LevelUp is virtual: a kind may
//   replace the tower on a branch (the tower may then leave its point).
// - InitTower reads the skills bought, then runs the tower's spawn fan-out
//   (ObjectInit), which starts its attack; DestroyTower its despawn
//   fan-out, which hands it back to its pool.
// - playable: the template carries a working attack (a Tower_Attack whose
//   level objects carry an element). Kinds whose attacks are not made yet
//   are offered locked in the build ring.
// Frame loop only.

#include "data/TowerDatabase.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <optional>

namespace lw {

class Tower_Data;
class TowerPoint;

class Tower : public Component {
public:
    ObjectHandle constructionObj;
    ObjectHandle towerObj;
    Handle<Tower_Data> tower_Data;

    TowerLevel Level() const;
    const TowerDatabase* database() const;
    TowerPoint* towerPoint() const;

    float range() const;
    // The range of level (1,0,0).
    float originRange() const;

    TowerLevel GetNextLevel(int branch) const;
    std::optional<int> GetPriceUpgrade(int branch) const;
    std::optional<float> GetRangeUpgrade(int branch) const;
    // Branch 0: level 3 or more. Branch 1 or 2: level 4 on it at its last node or past.
    bool IsMaxBranch(int branch) const;
    int cost() const;
    bool canUpgrade() const;
    // canUpgrade against a given amount of gold.
    bool CanUpgradeWith(int gold) const;

    void SetBranch(int branch);
    [[nodiscard]] virtual bool LevelUp();
    // From level 3 or on its own branch: SetBranch then LevelUp, or nothing
    // when (4, branch, node + 1) has no stats.
    [[nodiscard]] bool UpgradeBranch(int branch);

    // Shows the construction model (true) or the tower model (false).
    void Construction(bool value);
    void InitTower();
    void DestroyTower();
    // The skills of the tower's kind bought in the meta-game: read when the
    // tower spawns (they are bought outside battle) and again on
    // RefreshSkillLevel, so that its units never read the stored value
    // while they fight.
    int skillLevel() const { return m_skillLevel; }
    void RefreshSkillLevel();
    // Level (1,0,0) without the spawn fan-out (a preview).
    void Try();

    virtual bool playable() const;

    void Awake() override;

    static void Reflect(Fields<Tower>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("constructionObj", &T::constructionObj).Field("towerObj", &T::towerObj);
    }

private:
    int m_skillLevel = 0;
};

} // namespace lw
