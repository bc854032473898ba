#pragma once
// The cumulative benefits of a VIP level. Each level from 1 to 10 adds one
// benefit; levels of 0 or less have none, levels above 10 have those of 10.

#include <string>
#include <vector>

namespace lw {

class VipBenefit {
public:
    int goldAddition = 0;
    float ratioReducePriceUpgradeHero = 0;
    float reduceTimeRebornHero = 0;
    float ratioDamageItem = 0;
    float ratioHpHero = 0;
    bool rebornHeroImediate = false;
    int healthyTournamentAddition = 0;
    float ratioGemShop = 0;
    float ratioCrystalShop = 0;

    static VipBenefit GetBenefit(int vipLevel);
    // The benefits of the player's VIP level, read afresh on every call.
    static VipBenefit current();

    // The localised "vip_benefit_NoBenefit" first, then one localised line per
    // benefit that is positive (or on), in field order.
    std::vector<std::string> GetDescribes() const;

    bool operator==(const VipBenefit&) const = default;
};

} // namespace lw
