/*
 * Sells the hero and tower packs through one shared flow. Take in the base class checks that the
 * offer is on, gets the grant from the subclass's MakeOffer and the product from product(), and
 * starts the purchase. A pack whose id has no definition shows an empty name and can't be bought.
 */
#include "meta/BeginerPack.h"

#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/TowerDatabase.h"
#include "meta/BoardBeginer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void BeginerPack::ShowBonus() {
    if (Text* t = bonusText.Get())
        t->text = "+" + std::to_string(bonus) + " " + TextIcon::crystal;
}

void BeginerPack::Take() {
    if (m_buying)
        return;
    BoardBeginer* board = gameObject()->GetComponentInParent<BoardBeginer>(true);
    // A pack with no BoardBeginer found above it is treated as if the offer were off.
    if (!board || !board->Activate()) {
        LW_LOG_INFO(std::string(product()) + ": the beginner offer is off; nothing bought");
        return;
    }
    std::optional<SaleOffer> offer = MakeOffer();
    if (!offer) {
        LW_LOG_ERROR(std::string(product()) + " names no definition; nothing bought");
        return;
    }
    // Set only after the checks have passed: the purchase callback is what clears it, so setting
    // it before an early return would leave the pack blocked.
    m_buying = true;
    // The callback keeps its own copy of the offer, since the local one ends with this method. If
    // the pack is gone by then, only the flag and the flight are skipped.
    offer->Purchase(product(), [self = Handle<BeginerPack>(this), offer = *offer](bool succeeded) {
        BeginerPack* pack = self.Get();
        if (!pack)
            return;
        pack->m_buying = false;
        if (succeeded)
            offer.Fly(pack->gameObject(), GiftFlights::GemAndCrystal());
    });
}

void BeginerPackHero::Show() {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    if (Text* t = heroNameText.Get())
        t->text = hero ? hero->heroName() : std::string();
    ShowBonus();
}

std::optional<SaleOffer> BeginerPackHero::MakeOffer() const {
    const Gift* crystal = ResourcesData::GetGift("Crystal");
    // Both lookups are tested first because the crystal gift is dereferenced below; an empty
    // result makes Take stop before any purchase.
    if (!ResourcesData::GetHeroDatabase(heroID) || !crystal)
        return std::nullopt;
    return SaleOffer().Hero(heroID).Gift(*crystal, bonus);
}

void BeginerPackTower::Show() {
    const TowerDatabase* tower = ResourcesData::GetTowerDatabase(towerID);
    if (Text* t = towerNameText.Get())
        t->text = tower ? tower->towerName() : std::string();
    // Without a definition the renderer is left as it is.
    if (GameObjectRenderer* r = ren.Get(); r && tower)
        r->SetTemplate(tower->preview);
    ShowBonus();
}

std::optional<SaleOffer> BeginerPackTower::MakeOffer() const {
    const Gift* crystal = ResourcesData::GetGift("Crystal");
    if (!ResourcesData::GetTowerDatabase(towerID) || !crystal)
        return std::nullopt;
    return SaleOffer().Tower(towerID).Gift(*crystal, bonus);
}

} // namespace lw
