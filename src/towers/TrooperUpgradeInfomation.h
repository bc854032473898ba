#pragma once
// The barracks panel: the figures of the level's soldiers (damage range,
// attacks per second, hit points).

#include "towers/TowerBaseUpgradeInformation.h"

namespace lw {

class TrooperUpgradeInfomation final : public TowerBaseUpgradeInformation {
public:
    Handle<Text> damgeText;
    Handle<Text> speedAttackText;
    Handle<Text> healthyText;

    void Setup(const TowerDatabase& database, TowerLevel level) override;

    static void Reflect(Fields<TrooperUpgradeInfomation>& f) {
        ReflectBase(f);
        f.Field("damgeText", &TrooperUpgradeInfomation::damgeText)
            .Field("speedAttackText", &TrooperUpgradeInfomation::speedAttackText)
            .Field("healthyText", &TrooperUpgradeInfomation::healthyText);
    }
};

} // namespace lw
