/*
 * Supplies the shared soldier spawner with the alien tower's squad size, respawn period, soldier
 * template, health factor and chance abilities. Each is worked out on request from the tower's
 * level, its AlienDatabase and the skill level, so nothing is cached here. Missing data gives
 * neutral answers, such as an empty name or a health ratio of 1.
 */
#include "towers/TowerAlien_SoldierManager.h"

#include "data/AlienDatabase.h"
#include "towers/Tower_Data.h"

#include <algorithm>

namespace lw {

const AlienDatabase* TowerAlien_SoldierManager::database() const {
    const Tower_Data* d = tower_Data.Get();
    // The cast gives null for a database of another kind, which the callers treat like having
    // none.
    return d ? dynamic_cast<const AlienDatabase*>(d->database) : nullptr;
}

int TowerAlien_SoldierManager::maxSoldier() const {
    const Tower_Data* d = tower_Data.Get();
    int level = d ? d->level().level : 1;
    // Level 4 clamps to 3 and level 0 to 1.
    return std::clamp(level, 1, kMostSoldiers);
}

float TowerAlien_SoldierManager::timeSpawn() const {
    const Tower_Data* d = tower_Data.Get();
    const TowerData* stats = d ? d->stats() : nullptr;
    return stats ? stats->timeAttack : 0;
}

std::string_view TowerAlien_SoldierManager::SoldierSourceName(TowerLevel level) const {
    const AlienDatabase* db = database();
    return db ? std::string_view(db->GetSoldierSource(level)) : std::string_view();
}

float TowerAlien_SoldierManager::soldierHealthRatio() const {
    // Not the barracks' form (a plain ratio): the skill adds its share on top.
    const AlienDatabase* db = database();
    return db && skillLevel() >= 3 ? 1.0f + db->ratioHpAbility3 : 1.0f;
}

AlienAbilities TowerAlien_SoldierManager::alienAbilities() const {
    AlienAbilities a;
    const AlienDatabase* db = database();
    if (!db)
        return a;
    int skills = skillLevel();
    // The tests are cumulative: at skill 2 the fields of abilities 1 and 2 are filled and
    // ratioDamageAbility4 keeps its default. Skill 3 acts through soldierHealthRatio instead.
    if (skills >= 1) {
        a.percentageAbility1 = db->percentageAbility1;
        a.xDamageAbility1 = db->xDamageAbility1;
    }
    if (skills >= 2) {
        a.percentageAbility2 = db->percentageAbility2;
        a.timeRopeAbility2 = db->timeRopeAbility2;
    }
    if (skills >= 4)
        a.ratioDamageAbility4 = db->ratioDamageAbility4;
    return a;
}

} // namespace lw
