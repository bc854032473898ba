/*
 * Fills the tower panel's three texts from the stats of the level it is given.
 */
#include "towers/TowerUpgradeInfomation.h"

#include "shell/Extensions.h"
#include "towers/Tower_Data.h"

#include <cstdio>

namespace lw {

std::string TowerUpgradeInfomation::TwoDecimals(float value) {
    char buf[32];
    // snprintf stops at 31 characters plus the terminator, so a huge float is cut short and does
    // not overrun buf.
    std::snprintf(buf, sizeof buf, "%.2f", double(value));
    return buf;
}

std::string TowerUpgradeInfomation::SpeedText(float timeAttack) {
    return TwoDecimals(timeAttack > 0 ? 1.f / timeAttack : 0.f);
}

void TowerUpgradeInfomation::Setup(const TowerDatabase& database, TowerLevel level) {
    TowerBaseUpgradeInformation::Setup(database, level);
    const TowerData* stats = Tower_Data::GetStats(&database, level);
    // A level without stats blanks the three texts, so numbers from an earlier level do not
    // linger.
    SetText(damgeText, stats ? Extensions::GetDamageDisplay(stats->damage) : "");
    SetText(speedAttackText, stats ? SpeedText(stats->timeAttack) : "");
    SetText(rangeText, stats ? TwoDecimals(stats->range) : "");
}

} // namespace lw
