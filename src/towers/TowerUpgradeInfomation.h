#pragma once
// The tower panel: damage range, attacks per second and range of the level.

#include "towers/TowerBaseUpgradeInformation.h"

namespace lw {

class TowerUpgradeInfomation final : public TowerBaseUpgradeInformation {
public:
    Handle<Text> damgeText;
    Handle<Text> speedAttackText;
    Handle<Text> rangeText;

    void Setup(const TowerDatabase& database, TowerLevel level) override;

    // "1.25" for a period of 0.8 s; "0.00" for a period of 0 or less.
    static std::string SpeedText(float timeAttack);
    static std::string TwoDecimals(float value);

    static void Reflect(Fields<TowerUpgradeInfomation>& f) {
        ReflectBase(f);
        f.Field("damgeText", &TowerUpgradeInfomation::damgeText)
            .Field("speedAttackText", &TowerUpgradeInfomation::speedAttackText)
            .Field("rangeText", &TowerUpgradeInfomation::rangeText);
    }
};

} // namespace lw
