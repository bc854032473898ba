#pragma once
// The offer of the next locked hero ("BoardSaleHeroRandom"): the hero is the
// stored sale hero ("SaleHeroID"), which HeroDatabase::Unlock moves on to the
// first locked hero in content order and restarts for TimeLife + 2 hours;
// this board never chooses it.
//
// - Activate: the base's, and the sale hero has a definition and is locked
//   (none stored, or an id without a definition, is off and logged once).
// - Shows the sale hero, its skills and "<size=40>+bonus</size>\n{crystal
//   icon} {crystalBonus}" when it starts and at every BoardSaleChanged.
// - Taking it (purchase) grants, in order: the crystal bonus, the take, the
//   hero (which moves the offer on); then the crystals fly and the hero
//   board opens on the hero bought. Off, nothing is bought.
// Frame loop only.

#include "meta/BoardSale.h"
#include "meta/SaleBoardShow.h"

namespace lw {

class BoardSaleHeroRandom final : public BoardSale {
public:
    Handle<GameObjectRenderer> icon;
    Handle<Text> titleText;
    Handle<Text> crystalBonusText;
    Handle<HeroSkillDescribe> mainSkill;
    std::vector<Handle<HeroSkillDescribe>> intrinsicSkills;
    int32_t crystalBonus = 0;

    HeroID heroSale() const;
    // The sale hero's definition; null for none or an unknown id.
    const HeroDatabase* database() const;

    bool Activate() override;
    void Start() override;

    static void Reflect(Fields<BoardSaleHeroRandom>& f) {
        ReflectSale(f);
        f.Field("icon", &BoardSaleHeroRandom::icon)
            .Field("titleText", &BoardSaleHeroRandom::titleText)
            .Field("crystalBonusText", &BoardSaleHeroRandom::crystalBonusText)
            .Field("mainSkill", &BoardSaleHeroRandom::mainSkill)
            .Field("intrinsicSkills", &BoardSaleHeroRandom::intrinsicSkills)
            .Field("crystalBonus", &BoardSaleHeroRandom::crystalBonus);
    }

protected:
    SaleOffer MakeOffer() override;
    void OnTaken(const SaleOffer& offer) override;
    void OnBoardSaleChanged(const std::string& name) override;

private:
    void ShowHero();
};

} // namespace lw
