/*
 * Runs two special shop cells, one selling a drawn set of locked pets and one selling gift packs
 * with a hero. The pet cell keeps its set in GameDatas: Awake collects the reward slots, Check
 * decides whether the stored set still holds, Generate draws a new one, and Setup shows whatever
 * is stored. Both cells build a SaleOffer when bought and send it through ShopSpecialsBuy, which
 * blocks a second purchase from the same cell until the first has answered.
 */
#include "meta/ShopSpecials.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "meta/SaleBoardShow.h"
#include "meta/SaleOffer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>

namespace lw {
namespace {

// Buys `offer` as `product`; after a success its gifts fly from the cell.
template <class Cell> void ShopSpecialsBuy(Cell* cell, bool& buying, const char* product, const SaleOffer& offer) {
    if (buying)
        return;
    // Set before Purchase, so a callback that runs at once clears it afterwards; setting it after
    // the call would leave the cell blocked.
    buying = true;
    // The offer is captured by copy because the caller's is a local that ends with Buy, while the
    // answer may come later.
    offer.Purchase(product, [self = Handle<Cell>(cell), offer](bool succeeded) {
        Cell* c = self.Get();
        if (!c)
            return;
        // The cell is freed on failure as well, so the player can try again.
        c->ClearBuying();
        if (succeeded)
            offer.Fly(c->gameObject(), {true, true, true, false});
    });
}

} // namespace

void SpecialPetReward::Setup(PetID pet) {
    // An unknown pet clears both the picture and the name, so nothing from an earlier set stays
    // visible.
    const PetDatabase* data = ResourcesData::GetPetDatabase(pet);
    if (Image* i = icon.Get())
        i->sprite = data ? data->largeImage : std::string();
    if (Text* t = petName.Get())
        t->text = data ? data->petName() : std::string();
}

void SpecialPetItem::Awake() {
    // Emptied first so a repeated call cannot list the slots twice. The size matters beyond
    // display: it is the number of pets Generate must draw.
    rewards.clear();
    std::vector<SpecialPetReward*> found;
    gameObject()->GetComponentsInChildren<SpecialPetReward>(found, false);
    for (SpecialPetReward* r : found)
        rewards.emplace_back(r);
}

void SpecialPetItem::Start() {
    Check();
    EventDispatcher::AddEvent(
        EventID::PetUnlocked,
        [self = Handle<SpecialPetItem>(this)](const std::any& argument) {
            SpecialPetItem* item = self.Get();
            // The pointer form of any_cast gives null for another argument type, so such an event
            // is ignored instead of throwing.
            const PetID* pet = std::any_cast<PetID>(&argument);
            if (!item || !pet)
                return;
            const std::vector<PetID> stored = GameDatas::specialPetsID();
            // Unlocking a pet outside the set leaves the set as it is.
            if (std::find(stored.begin(), stored.end(), *pet) != stored.end())
                item->Check();
        },
        this);
}

void SpecialPetItem::Check() {
    const std::vector<PetID> stored = GameDatas::specialPetsID();
    // The set stands or falls as a whole: one unlocked or unknown pet is enough for a new draw.
    // The loop still runs to the end, so each unknown id is logged.
    bool keep = !stored.empty();
    for (PetID id : stored) {
        const PetDatabase* pet = ResourcesData::GetPetDatabase(id);
        if (!pet) {
            LW_LOG_WARN("the special pets hold an unknown pet " + std::to_string(int(id)) + "; a new set is drawn");
            keep = false;
        } else if (pet->unlocked()) {
            keep = false;
        }
    }
    if (keep)
        Setup();
    else
        Generate();
}

void SpecialPetItem::Generate() {
    std::vector<PetID> candidates;
    for (PetID id : petDatabases)
        if (const PetDatabase* pet = ResourcesData::GetPetDatabase(id); pet && !pet->unlocked())
            candidates.push_back(id);
    std::vector<PetID> drawn;
    // Either every slot gets a pet or none does. With three slots and two locked candidates
    // nothing is drawn, the empty set is stored and Setup hides the body.
    if (!rewards.empty() && candidates.size() >= rewards.size())
        for (size_t i = 0; i < rewards.size(); ++i) {
            const size_t pick = size_t(Random::Game().Range(0, int(candidates.size())));
            drawn.push_back(candidates[pick]);
            // The pick is removed so the same entry cannot fill two slots.
            candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
        }
    // Stored before Setup, which reads the set back from GameDatas.
    GameDatas::SetSpecialPetsID(drawn);
    Setup();
}

void SpecialPetItem::Setup() {
    const std::vector<PetID> stored = GameDatas::specialPetsID();
    for (size_t i = 0; i < rewards.size() && i < stored.size(); ++i)
        if (SpecialPetReward* r = rewards[i].Get())
            r->Setup(stored[i]);
    if (GameObject* shown = body.Get())
        shown->SetActive(!stored.empty());
}

void SpecialPetItem::Buy() {
    // A copy: each unlock redraws the stored set.
    const std::vector<PetID> pets = GameDatas::specialPetsID();
    if (pets.empty())
        return;
    SaleOffer offer;
    for (PetID id : pets)
        offer.Pet(id);
    ShopSpecialsBuy(this, m_buying, kProduct, offer);
}

void SpecialShopItem::Start() {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroDatabase);
    if (Text* t = heroName.Get())
        t->text = hero ? hero->heroName() : std::string();
    ShowGiftCells(giftPacks, m_cells, giftSource.Get(), giftParent.Get());
}

void SpecialShopItem::Buy() {
    SaleOffer offer;
    for (const GiftPack& pack : giftPacks)
        if (pack.gift)
            offer.Gift(*pack.gift, pack.count);
    // The hero line is added after the gifts, and only when the hero has a definition; without one
    // the packs are still sold.
    if (ResourcesData::GetHeroDatabase(heroDatabase))
        offer.Hero(heroDatabase);
    ShopSpecialsBuy(this, m_buying, kProduct, offer);
}

} // namespace lw
