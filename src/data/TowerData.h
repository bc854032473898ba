#pragma once
// A tower level's stats (an attack record and the battle gold paid to build
// or reach the level) and the richer records of the ice, turret and wizard
// towers, whose levels carry the timings of their extra attacks. One family,
// kept together.

#include "data/AttackData.h"

namespace lw {

class TowerData : public DataKind<TowerData, AttackData> {
public:
    static constexpr std::string_view kKind = "TowerData";

    int price = 0;

    void Read(ContentReader& r) override;
};

class TowerIceData final : public DataKind<TowerIceData, TowerData> {
public:
    static constexpr std::string_view kKind = "TowerIceData";

    float timeLoadSnowman = 0;
    float timeLoadSnowball = 0;
    float timeLifeSnowball = 0;
    float damageSnowball = 0;

    void Read(ContentReader& r) override;
};

class TowerTurretData final : public DataKind<TowerTurretData, TowerData> {
public:
    static constexpr std::string_view kKind = "TowerTurretData";

    float timeRocketAction = 0;
    float damageRocket = 0;
    float timeAroundAction = 0;
    float damageAround = 0;
    float timeSun = 0;
    float timeSunLastBranch = 0;

    void Read(ContentReader& r) override;
};

class TowerWizardData final : public DataKind<TowerWizardData, TowerData> {
public:
    static constexpr std::string_view kKind = "TowerWizardData";

    float damageBurn = 0;
    float timeBurn = 0;
    float timeGhostAction = 0;
    float timeHypnosis = 0;
    float timeChicken = 0;
    float rangeHeal = 0;
    float damageHeal = 0;
    float timeHealAction = 0;
    float damageAOE = 0;

    void Read(ContentReader& r) override;
};

} // namespace lw
