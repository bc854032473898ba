/*
 * Adds the soldiers' figures to the base panel, reading them from the barracks definition.
 */
#include "towers/TrooperUpgradeInfomation.h"

#include "data/AttackData.h"
#include "data/TrooperDatabase.h"
#include "shell/Extensions.h"
#include "towers/TowerUpgradeInfomation.h"
#include "towers/Tower_Data.h"

namespace lw {

void TrooperUpgradeInfomation::Setup(const TowerDatabase& database, TowerLevel level) {
    TowerBaseUpgradeInformation::Setup(database, level);
    // Null for a definition of another kind; soldier then stays null and the three texts are
    // blanked, so no figures from an earlier Setup remain.
    const auto* trooper = dynamic_cast<const TrooperDatabase*>(&database);
    std::unique_ptr<AttackData> soldier;
    if (trooper && Tower_Data::HasData(&database, level))
        soldier = trooper->GetSoldierData(level);
    SetText(damgeText, soldier ? Extensions::GetDamageDisplay(soldier->damage) : "");
    SetText(speedAttackText, soldier ? TowerUpgradeInfomation::SpeedText(soldier->timeAttack) : "");
    SetText(healthyText, soldier ? Extensions::GetHpDisplay(soldier->maxHp) : "");
}

} // namespace lw
