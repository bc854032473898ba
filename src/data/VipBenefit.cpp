/*
 * Works out what a VIP level grants and turns it into localised lines. GetBenefit starts from an
 * empty set and applies each threshold the level has reached, and GetDescribes then lists whatever
 * is set. VIPDatabase compares the lines of neighbouring levels, so their wording and numbers
 * decide what it shows as new.
 */
#include "data/VipBenefit.h"

#include "data/GameDatas.h"
#include "data/IShellServices.h"
#include "data/NumberText.h"

namespace lw {

VipBenefit VipBenefit::GetBenefit(int vipLevel) {
    VipBenefit b;
    // The checks are independent and not an else chain, so level 3 gets the gold, the hero price
    // cut and the shorter rebirth together.
    if (vipLevel >= 1)
        b.goldAddition += 100;
    if (vipLevel >= 2)
        b.ratioReducePriceUpgradeHero += 0.1f;
    if (vipLevel >= 3)
        b.reduceTimeRebornHero += 4;
    if (vipLevel >= 4)
        b.ratioDamageItem = 0.1f;
    if (vipLevel >= 5)
        b.ratioHpHero += 0.05f;
    if (vipLevel >= 6)
        b.rebornHeroImediate = true;
    // Assigned and not added: this replaces the 0.1 from level 4, so level 7 has 0.2 and not 0.3.
    if (vipLevel >= 7)
        b.ratioDamageItem = 0.2f;
    if (vipLevel >= 8)
        b.healthyTournamentAddition += 3;
    if (vipLevel >= 9)
        b.ratioGemShop += 0.05f;
    if (vipLevel >= 10)
        b.ratioCrystalShop += 0.05f;
    return b;
}

VipBenefit VipBenefit::current() {
    return GetBenefit(GameDatas::playerLevel());
}

std::vector<std::string> VipBenefit::GetDescribes() const {
    IShellServices& shell = ShellServices();
    std::vector<std::string> out;
    // Added for any level, even one with benefits; VIPDatabase::describes filters it out above
    // level 0.
    out.push_back(shell.GetText("vip_benefit_NoBenefit"));
    auto line = [&](const char* key, float value) { out.push_back(shell.GetTextFormat(key, {NumberText(value)})); };
    if (goldAddition > 0)
        out.push_back(shell.GetTextFormat("vip_benefit_goldAddition",
                                          {std::to_string(goldAddition) + " " + shell.IconTag("gold")}));
    // Ratios are shown as percentages, so 0.1 is passed as 10; the rebirth time below goes in
    // unscaled.
    if (ratioReducePriceUpgradeHero > 0)
        line("vip_benefit_ratioReducePriceUpgradeHero", ratioReducePriceUpgradeHero * 100);
    if (reduceTimeRebornHero > 0)
        line("vip_benefit_reduceTimeRebornHero", reduceTimeRebornHero);
    if (ratioDamageItem > 0)
        line("vip_benefit_ratioDamageItem", ratioDamageItem * 100);
    if (ratioHpHero > 0)
        line("vip_benefit_ratioHpHero", ratioHpHero * 100);
    if (rebornHeroImediate)
        out.push_back(shell.GetText("vip_benefit_rebornHeroImediate"));
    if (healthyTournamentAddition > 0)
        out.push_back(
            shell.GetTextFormat("vip_benefit_healthyTournamentAddition", {std::to_string(healthyTournamentAddition)}));
    if (ratioGemShop > 0)
        line("vip_benefit_ratioGemShop", ratioGemShop * 100);
    if (ratioCrystalShop > 0)
        line("vip_benefit_ratioCrystalShop", ratioCrystalShop * 100);
    return out;
}

} // namespace lw
