/*
 * Checks level triples against the kind's definition and keeps the working stats in step with the
 * level. Init and LevelUp both go through SetLevel, which refuses a triple without stats.
 * SetBranch writes the level directly, so stats and listeners catch up only at the next successful
 * SetLevel.
 */
#include "towers/Tower_Data.h"

#include "data/SourceLinks.h"
#include "platform/GameObject.h"
#include "towers/TowerPoint.h"

namespace lw {

void Tower_Data::Awake() {
    // A tower's stats come from its definition, not from the template.
    if (data)
        Base_Data::Awake();
    if (!database)
        database = SourceLinks<TowerDatabase>::Find(gameObject()->name);
}

bool Tower_Data::HasData(const TowerDatabase* database, TowerLevel l) {
    if (!database)
        return false;
    // Levels 1 to 3 are counted as the nodes of branch 0.
    if (l.level >= 1 && l.level <= 3)
        return l.level <= database->GetMaxNode(0);
    if (l.level == 4 && (l.branch == 1 || l.branch == 2))
        return l.node >= 1 && l.node <= database->GetMaxNode(l.branch);
    return false;
}

const TowerData* Tower_Data::GetStats(const TowerDatabase* database, TowerLevel level) {
    return HasData(database, level) ? database->GetAuthoredData(level) : nullptr;
}

bool Tower_Data::SetLevel(TowerLevel level) {
    if (!HasData(database, level))
        return false;
    std::unique_ptr<TowerData> stats = database->GetData(level);
    if (!stats)
        return false;
    // Level and stats are both in place before the event, so listeners read the new pair.
    m_level = level;
    currentData = std::move(stats);
    onLevelChanged.Invoke(m_level);
    return true;
}

void Tower_Data::Init() {
    towerPoint = Handle<TowerPoint>(gameObject()->GetComponentInParent<TowerPoint>(true));
    SetLevel({1, 0, 0});
}

TowerLevel Tower_Data::GetNextLevel(int branch) const {
    if (m_level.level < 3)
        return {m_level.level + 1, m_level.branch, m_level.node};
    return {4, branch, m_level.node + 1};
}

void Tower_Data::SetBranch(int branch) {
    m_level.level = 4;
    m_level.branch = branch;
}

bool Tower_Data::LevelUp() {
    // After SetBranch(2) on (3,0,0) the level is (4,2,0), and this asks for (4,2,1). Without a
    // branch it asks for (4,0,1), which HasData refuses.
    TowerLevel next =
        m_level.level > 2 ? TowerLevel{4, m_level.branch, m_level.node + 1} : GetNextLevel(m_level.branch);
    if (!SetLevel(next))
        return false;
    if (TowerPoint* point = towerPoint.Get()) {
        point->UpdateRange();
        if (point->onTowerUpgraded)
            point->onTowerUpgraded();
    }
    return true;
}

} // namespace lw
