/*
 * Loads the stats of one tower level from a content reader into typed records. Each richer record
 * reads the shared tower members first and then its own, so a level of any kind carries attack
 * stats and a price. The limits passed with each number keep times, damages and prices from being
 * negative.
 */
#include "data/TowerData.h"

namespace lw {

void TowerData::Read(ContentReader& r) {
    AttackData::Read(r);
    r.Read("price", price, 0, kContentMaxAmount);
}

void TowerIceData::Read(ContentReader& r) {
    TowerData::Read(r);
    // A reload of 0 would raise a snow unit or roll a ball every frame; a
    // level without one has no snow weapon.
    if (r.Has("timeLoadSnowman"))
        r.ReadAbove("timeLoadSnowman", timeLoadSnowman, 0, kTimeMax);
    if (r.Has("timeLoadSnowball"))
        r.ReadAbove("timeLoadSnowball", timeLoadSnowball, 0, kTimeMax);
    r.Read("timeLifeSnowball", timeLifeSnowball, 0, kTimeMax);
    r.Read("damageSnowball", damageSnowball, 0, kStatMax);
}

// A time of 0 is accepted for all of these, unlike the two load times of the ice record, which go
// through ReadAbove.
void TowerTurretData::Read(ContentReader& r) {
    TowerData::Read(r);
    r.Read("timeRocketAction", timeRocketAction, 0, kTimeMax);
    r.Read("damageRocket", damageRocket, 0, kStatMax);
    r.Read("timeAroundAction", timeAroundAction, 0, kTimeMax);
    r.Read("damageAround", damageAround, 0, kStatMax);
    r.Read("timeSun", timeSun, 0, kTimeMax);
    r.Read("timeSunLastBranch", timeSunLastBranch, 0, kTimeMax);
}

void TowerWizardData::Read(ContentReader& r) {
    TowerData::Read(r);
    r.Read("damageBurn", damageBurn, 0, kStatMax);
    r.Read("timeBurn", timeBurn, 0, kTimeMax);
    r.Read("timeGhostAction", timeGhostAction, 0, kTimeMax);
    r.Read("timeHypnosis", timeHypnosis, 0, kTimeMax);
    r.Read("timeChicken", timeChicken, 0, kTimeMax);
    // A distance, so it is bounded by kReachMax and not by the time or stat limits around it.
    r.Read("rangeHeal", rangeHeal, 0, kReachMax);
    r.Read("damageHeal", damageHeal, 0, kStatMax);
    r.Read("timeHealAction", timeHealAction, 0, kTimeMax);
    r.Read("damageAOE", damageAOE, 0, kStatMax);
}

} // namespace lw
