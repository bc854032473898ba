/*
 * Fills the pets' stats records from content. Each Read first calls its parent's, so a record's
 * members are read from AttackData down to the pet's own, and dropping that call would leave the
 * inherited stats at their defaults. Numbers are handed to the reader together with their allowed
 * range.
 */
#include "data/PetData.h"

namespace lw {

void PetData::Read(ContentReader& r) {
    AttackData::Read(r);
    r.Read("timeReborn", timeReborn, 0, kTimeMax);
}

void ServantData::Read(ContentReader& r) {
    PetData::Read(r);
    r.ReadAbove("timeGoldProduction", timeGoldProduction, 0, kTimeMax);
    r.Read("goldProduction", goldProduction, 0, kContentMaxAmount);
}

void BunnyData::Read(ContentReader& r) {
    PetData::Read(r);
    r.Read("xSpeedMovement", xSpeedMovement, 0, kSpeedMax);
}

void FrozenData::Read(ContentReader& r) {
    PetData::Read(r);
    r.Read("timeFreeze", timeFreeze, 0, kTimeMax);
}

void BoxerData::Read(ContentReader& r) {
    PetData::Read(r);
    r.Read("timeBuffDamage", timeBuffDamage, 0, kTimeMax);
}

void ShakerData::Read(ContentReader& r) {
    PetData::Read(r);
    // A percentage from 0 to 100, not a fraction: a quarter is written 25.
    r.Read("percentageIntrinsic", percentageIntrinsic, 0, 100);
    r.Read("timeActionIntrinsic", timeActionIntrinsic, 0, kTimeMax);
    r.Read("damageIntrinsic", damageIntrinsic, 0, kStatMax);
}

void DuckyData::Read(ContentReader& r) {
    PetData::Read(r);
    r.Read("percentageIntrinsic", percentageIntrinsic, 0, 100);
    r.Read("timeBallIntrinsic", timeBallIntrinsic, 0, kTimeMax);
}

void BuddyData::Read(ContentReader& r) {
    PetData::Read(r);
    r.Read("damageBurn", damageBurn, 0, kStatMax);
    r.Read("timeBurn", timeBurn, 0, kTimeMax);
}

void GobestData::Read(ContentReader& r) {
    PetData::Read(r);
    // At the bound of 4 a hit is divided by 1 + 4, so a fifth of it remains.
    r.Read("hpIncreaseIntrinsic", hpIncreaseIntrinsic, 0, kHpIncreaseMax);
}

} // namespace lw
