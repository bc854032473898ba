/*
 * Supplies the barracks' numbers to the shared spawner, computing them on each call from the
 * tower's level, its database and the bought skill level. Nothing is cached, so a level change
 * shows in the next call.
 */
#include "towers/TowerTrooper_SoldierManager.h"

#include "data/TrooperDatabase.h"
#include "towers/Tower_Data.h"

namespace lw {

// Null when the tower's database is of another kind; the callers then fall back to the base values
// or to none.
const TrooperDatabase* TowerTrooper_SoldierManager::database() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? dynamic_cast<const TrooperDatabase*>(d->database) : nullptr;
}

// The skill checks add up: with both counts at 1, skill level 4 gives 2 + 1 + 1 = 4.
int TowerTrooper_SoldierManager::maxSoldier() const {
    int n = kBaseSoldiers;
    if (const TrooperDatabase* db = database()) {
        if (skillLevel() >= 1)
            n += db->countSoldierAbility1;
        if (skillLevel() >= 4)
            n += db->countSoldierAbility4;
    }
    return n;
}

float TowerTrooper_SoldierManager::timeSpawn() const {
    const Tower_Data* d = tower_Data.Get();
    const TowerData* stats = d ? d->stats() : nullptr;
    float t = stats ? stats->timeAttack : 0;
    // A ratio below 1 shortens the wait: 10 s at 0.8 becomes 8 s.
    if (const TrooperDatabase* db = database(); db && skillLevel() >= 3)
        t *= db->ratioRevivalAbility3;
    return t;
}

std::string_view TowerTrooper_SoldierManager::SoldierSourceName(TowerLevel level) const {
    const TrooperDatabase* db = database();
    return db ? std::string_view(db->GetSoldierSource(level)) : std::string_view();
}

const BaseData* TowerTrooper_SoldierManager::SoldierStats() const {
    const TrooperDatabase* db = database();
    const Tower_Data* d = tower_Data.Get();
    if (!db || !d)
        return nullptr;
    return db->SoldierRecord(d->level());
}

float TowerTrooper_SoldierManager::soldierHealthRatio() const {
    const TrooperDatabase* db = database();
    return db && skillLevel() >= 2 ? db->ratioHealthyAbility2 : 1.0f;
}

} // namespace lw
