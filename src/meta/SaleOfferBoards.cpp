/*
 * Fills in what each kind of offer board shows, when it is on, and what taking it grants.
 * MakeOffer describes the grant as SaleOffer lines, which are applied in the order they are added,
 * and OnTaken then plays the flights or opens the matching board. The hero and pet boards have a
 * second path, Buy, which pays with crystals and unlocks directly without a stored offer. Both
 * paths must unlock the same thing and raise the same take count.
 */
#include "meta/SaleOfferBoards.h"

#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/TowerDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/EffectManager.h"

namespace lw {
namespace {

void SaleOfferAddPacks(SaleOffer& offer, const std::vector<GiftPack>& packs) {
    // Packs without a gift are left out, since Gift needs a definition to take the name from.
    for (const GiftPack& pack : packs)
        if (pack.gift)
            offer.Gift(*pack.gift, pack.count);
}

} // namespace

void BoardDefeatBoss::Start() {
    BoardSale::Start();
    // The pool starts empty and is dropped afterwards, so each preview is a fresh copy of the
    // source; the cells themselves stay under the parent.
    std::vector<ObjectHandle> cells;
    ShowGiftCells(giftPacks, cells, rewardSource.Get(), rewardParent.Get());
}

SaleOffer BoardDefeatBoss::MakeOffer() {
    SaleOffer offer;
    // The count line comes first here, so the take is counted before any gift is granted.
    offer.CountBuy(boardName());
    SaleOfferAddPacks(offer, giftPacks);
    return offer;
}

void BoardDefeatBoss::OnTaken(const SaleOffer& offer) {
    offer.Fly(gameObject(), {true, true, true, false});
}

void BoardSaleReward::OnBegin() {
    BoardSale::OnBegin();
    // The pool is a member, so a later opening hides and reuses the cells made earlier instead of
    // adding more.
    ShowGiftCells(giftPacks, giftItemObjs, giftItemSource.Get(), giftItemParent.Get());
}

SaleOffer BoardSaleReward::MakeOffer() {
    SaleOffer offer;
    SaleOfferAddPacks(offer, giftPacks);
    offer.CountBuy(boardName());
    return offer;
}

void BoardSaleReward::OnTaken(const SaleOffer& offer) {
    offer.Fly(gameObject(), GiftFlights::GemAndCrystal());
}

void BoardSaleMountainGem::Awake() {
    if (Text* t = bonusText.Get())
        t->text = TextIcon::gem + " " + std::to_string(bonus);
}

SaleOffer BoardSaleMountainGem::MakeOffer() {
    SaleOffer offer;
    // If the "Gem" gift has no definition, the offer still counts the take but grants no gems.
    if (const Gift* gem = ResourcesData::GetGift("Gem"))
        offer.Gift(*gem, bonus);
    offer.CountBuy(boardName());
    return offer;
}

void BoardSaleMountainGem::OnTaken(const SaleOffer& offer) {
    offer.Fly(gameObject(), GiftFlights::GemAndCrystal());
}

// A missing definition or an already unlocked hero turns the offer off, whatever the base says.
bool BoardSaleHero::Activate() {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(database);
    return BoardSale::Activate() && hero && !hero->unlocked();
}

void BoardSaleHero::Start() {
    BoardSale::Start();
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(database);
    if (!hero) {
        LW_LOG_ERROR("the hero offer " + boardName() + " names no hero definition");
        return;
    }
    // The temporary only gathers this board's handles for the shared display code; it keeps
    // nothing after the call.
    SaleHeroShow{icon, titleText, mainSkill, intrinsicSkills}.Show(hero);
    if (Text* t = priceText.Get())
        t->text = CrystalPriceText(hero->PriceUnlockSale());
    if (Text* t = oldPriceText.Get())
        t->text = CrystalPriceText(hero->PriceUnlock());
}

SaleOffer BoardSaleHero::MakeOffer() {
    return SaleOffer().Hero(database).CountBuy(boardName());
}

void BoardSaleHero::OnTaken(const SaleOffer&) {
    OpenBoardHeroOn(database);
}

void BoardSaleHero::Buy() {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(database);
    // Activate is asked again at the tap, so no crystals are requested for a hero that was
    // unlocked while the board was open.
    if (!hero || !Activate())
        return;
    Handle<BoardSaleHero> self(this);
    // The unlock sits in the callback and not after the call, so it depends on the payment going
    // through. The handle is checked there in case the board is gone by then.
    GamePurchaser::UseCrystal(hero->PriceUnlockSale(), [self] {
        if (BoardSaleHero* b = self.Get())
            b->UnlockHero();
    });
}

void BoardSaleHero::UnlockHero() {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(database);
    if (!hero)
        return;
    // The id is copied first, so opening the hero board does not read this board's member after
    // the unlock and the count change.
    const HeroID id = database;
    hero->Unlock();
    SetCountBuy(boardName(), countBuy() + 1);
    OpenBoardHeroOn(id);
}

// A stored id wins even if that pet has since been unlocked; Activate then turns the offer off.
// Otherwise one locked candidate is drawn and stored at once, so later calls, and with them the
// text, the price and the purchase, agree on the same pet.
PetID BoardSalePet::petID() {
    PetID stored = GameDatas::salePetID();
    if (stored != PetID::none)
        return stored;
    std::vector<PetID> locked;
    // Candidates without a definition are skipped; one listed twice in petDatabases is twice as
    // likely to be drawn.
    for (PetID id : petDatabases)
        if (const PetDatabase* pet = ResourcesData::GetPetDatabase(id); pet && !pet->unlocked())
            locked.push_back(id);
    if (locked.empty())
        return PetID::none;
    stored = locked[size_t(Random::Game().Range(0, int(locked.size())))];
    GameDatas::SetSalePetID(stored);
    return stored;
}

bool BoardSalePet::Activate() {
    // petID() runs before the base is asked, so this check can draw and store the sale pet even
    // while the base keeps the offer off.
    const PetDatabase* pet = ResourcesData::GetPetDatabase(petID());
    return pet && BoardSale::Activate() && !pet->unlocked();
}

void BoardSalePet::Start() {
    BoardSale::Start();
    const PetID id = petID();
    const PetDatabase* pet = ResourcesData::GetPetDatabase(id);
    if (!pet) {
        // No pet at all is an ordinary state and stays silent; only a stored id without a
        // definition is logged.
        if (id != PetID::none)
            LW_LOG_WARN("the stored sale pet " + std::to_string(int(id)) + " has no definition; the pet offer is off");
        return;
    }
    if (Text* t = titleText.Get())
        t->text = pet->petName();
    if (Text* t = describeText.Get())
        t->text = pet->petDescribe();
    if (Image* i = image.Get())
        i->sprite = pet->largeImage;
    if (Text* t = priceText.Get())
        t->text = CrystalPriceText(pet->priceUnlockSale);
    if (Text* t = oldPriceText.Get())
        t->text = CrystalPriceText(pet->priceUnlock);
}

SaleOffer BoardSalePet::MakeOffer() {
    return SaleOffer().Pet(petID()).CountBuy(boardName());
}

void BoardSalePet::OnTaken(const SaleOffer& offer) {
    // The pet is read from the offer that was bought, not from petID(), so the board opens on the
    // pet that was paid for.
    for (const SaleOffer::Line& line : offer.lines)
        if (line.first == "pet" && line.second.size() == 1)
            OpenBoardHeroOnPet(PetID(line.second[0]));
}

void BoardSalePet::Buy() {
    const PetDatabase* pet = ResourcesData::GetPetDatabase(petID());
    if (!pet || !Activate())
        return;
    Handle<BoardSalePet> self(this);
    GamePurchaser::UseCrystal(pet->priceUnlockSale, [self] {
        if (BoardSalePet* b = self.Get())
            b->UnlockPet();
    });
}

void BoardSalePet::UnlockPet() {
    // The id is taken once before the unlock, so the unlock and the opened board use the same pet.
    const PetID id = petID();
    const PetDatabase* pet = ResourcesData::GetPetDatabase(id);
    if (!pet)
        return;
    pet->Unlock();
    SetCountBuy(boardName(), countBuy() + 1);
    OpenBoardHeroOnPet(id);
}

bool BoardSaleTower::Activate() {
    const TowerDatabase* tower = ResourcesData::GetTowerDatabase(database);
    return BoardSale::Activate() && tower && !tower->unlocked();
}

void BoardSaleTower::Start() {
    BoardSale::Start();
    const TowerDatabase* tower = ResourcesData::GetTowerDatabase(database);
    if (GameObjectRenderer* r = ren.Get(); r && tower)
        r->SetTemplate(tower->preview);
    // The board is only logged here; Activate keeps an offer without a tower definition off.
    if (!tower)
        LW_LOG_ERROR("the tower offer " + boardName() + " names no tower definition");
}

void BoardSaleTower::View() {
    OpenBoardTowerOn(database);
}

SaleOffer BoardSaleTower::MakeOffer() {
    return SaleOffer().Tower(database).CountBuy(boardName());
}

void BoardSaleTower::OnTaken(const SaleOffer&) {
    OpenBoardTowerOn(database);
}

} // namespace lw
