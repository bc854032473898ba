/*
 * Offers the hero stored in GameDatas, together with a crystal bonus. The board keeps no copy of
 * the hero: database() looks it up on each use, so Activate, ShowHero and MakeOffer follow the
 * stored id whenever it moves. Once the offer is taken, only its own lines still tell which hero
 * was bought.
 */
#include "meta/BoardSaleHeroRandom.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "platform/Log.h"

namespace lw {

HeroID BoardSaleHeroRandom::heroSale() const {
    return GameDatas::saleHeroID();
}

const HeroDatabase* BoardSaleHeroRandom::database() const {
    const HeroID id = heroSale();
    return id == HeroID::none ? nullptr : ResourcesData::GetHeroDatabase(id);
}

bool BoardSaleHeroRandom::Activate() {
    const HeroDatabase* hero = database();
    return BoardSale::Activate() && hero && !hero->unlocked();
}

void BoardSaleHeroRandom::Start() {
    BoardSale::Start();
    // Only an id without a definition is logged; having no hero stored is a normal state.
    if (heroSale() != HeroID::none && !database())
        LW_LOG_WARN("the stored sale hero " + std::to_string(int(heroSale())) + " has no definition; its offer is off");
    ShowHero();
}

void BoardSaleHeroRandom::OnBoardSaleChanged(const std::string& name) {
    ShowHero();
    BoardSale::OnBoardSaleChanged(name);
}

void BoardSaleHeroRandom::ShowHero() {
    SaleHeroShow{icon, titleText, mainSkill, intrinsicSkills}.Show(database());
    if (Text* t = crystalBonusText.Get())
        t->text = "<size=40>+bonus</size>\n" + TextIcon::crystal + " " + std::to_string(crystalBonus);
}

SaleOffer BoardSaleHeroRandom::MakeOffer() {
    SaleOffer offer;
    if (const Gift* crystal = ResourcesData::GetGift("Crystal"))
        offer.Gift(*crystal, crystalBonus);
    offer.CountBuy(boardName());
    // The hero goes last because unlocking it changes the stored sale hero.
    if (const HeroDatabase* hero = database())
        offer.Hero(hero->heroID);
    return offer;
}

void BoardSaleHeroRandom::OnTaken(const SaleOffer& offer) {
    offer.Fly(gameObject(), GiftFlights::GemAndCrystal());
    // Reads the hero from the offer's lines, since database() may already give the next one. The
    // size check guards the access to element 0.
    for (const SaleOffer::Line& line : offer.lines)
        if (line.first == "hero" && line.second.size() == 1)
            OpenBoardHeroOn(HeroID(line.second[0]));
}

} // namespace lw
