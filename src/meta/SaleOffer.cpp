/*
 * Builds paid offers as lists of text-keyed lines and turns those lines into real unlocks, gifts
 * and counts. The builder methods append lines and return the offer, so calls can be chained.
 * Purchase writes the lines to the saved preferences as JSON before it asks for payment, and the
 * registered grant later reads them back by product name alone, without the SaleOffer object that
 * wrote them. The line keys and value counts are therefore a saved format: the builders and
 * SaleOfferApply must agree on them.
 */
#include "meta/SaleOffer.h"

#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/JsonParse.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "data/TowerDatabase.h"
#include "meta/BoardSale.h"
#include "meta/PurchaseManager.h"
#include "platform/Log.h"
#include "shell/GameLayout.h"

#include <memory>

namespace lw {
namespace {

constexpr std::string_view kSaleOfferGiftPrefix = "gift:";

// The product name is the whole link between Store and Grant: "BeginerPackTower" gives the key
// "SaleOfferGrantBeginerPackTower".
std::string SaleOfferKey(std::string_view product) {
    return std::string(SaleOffer::kGrantPrefix) + std::string(product);
}

// Returns null for a line that is not a gift, has other than one value, or names an unknown gift.
// Fly relies on this to pass over the other kinds of line.
std::unique_ptr<Gift> SaleOfferGiftOf(const SaleOffer::Line& line) {
    if (!line.first.starts_with(kSaleOfferGiftPrefix) || line.second.size() != 1)
        return nullptr;
    const Gift* asset = ResourcesData::GetGift(std::string_view(line.first).substr(kSaleOfferGiftPrefix.size()));
    if (!asset)
        return nullptr;
    // The count goes on a clone, so the shared gift definition keeps its own count.
    std::unique_ptr<Gift> gift = asset->CloneGift();
    gift->count = line.second[0];
    return gift;
}

// The value count is checked along with the key before any value is read, so a stored line of the
// wrong length falls through to the last branch and is logged instead of being indexed out of
// range.
void SaleOfferApply(const std::string& product, const SaleOffer::Line& line) {
    const std::vector<int>& v = line.second;
    if (line.first.starts_with(kSaleOfferGiftPrefix)) {
        if (std::unique_ptr<Gift> gift = SaleOfferGiftOf(line))
            UseGift(*gift, product);
        else
            LW_LOG_WARN("offer " + product + ": the gift line " + line.first + " names no gift; skipped");
    } else if (line.first == "hero" && v.size() == 1) {
        if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID(v[0])))
            hero->Unlock();
        else
            LW_LOG_WARN("offer " + product + ": the hero " + std::to_string(v[0]) + " has no definition; skipped");
    } else if (line.first == "pet" && v.size() == 1) {
        if (const PetDatabase* pet = ResourcesData::GetPetDatabase(PetID(v[0])))
            pet->Unlock();
        else
            LW_LOG_WARN("offer " + product + ": the pet " + std::to_string(v[0]) + " has no definition; skipped");
    } else if (line.first == "tower" && v.size() == 1) {
        if (const TowerDatabase* tower = ResourcesData::GetTowerDatabase(TowerID(v[0])))
            tower->Unlock();
        else
            LW_LOG_WARN("offer " + product + ": the tower " + std::to_string(v[0]) + " has no definition; skipped");
    } else if (line.first == "equipment" && v.size() == 5) {
        const HeroDatabase* hero = ResourcesData::GetHeroDatabase(HeroID(v[0]));
        if (!hero || !ResourcesData::GetEquipmentDatabase(EquipmentID(v[1]))) {
            LW_LOG_WARN("offer " + product + ": an equipment line names no hero or kind; skipped");
            return;
        }
        // The values are hero, equipment, rank, level and count, in the order Equipment writes
        // them. {3, 7, 2, 10, 4} adds four separate items of kind 7, rank 2, level 10 to hero 3; a
        // count of zero or less adds none.
        for (int i = 0; i < v[4]; ++i)
            hero->AddEquipment({EquipmentID(v[1]), v[2], v[3], false});
    } else if (line.first.starts_with("countBuy:")) {
        // "countBuy:" is 9 characters long, so the rest of the key is the board name; the line's
        // values are not read.
        const std::string board = line.first.substr(9);
        BoardSale::SetCountBuy(board, GameDatas::GetCountBuyBoardSale(board) + 1);
    } else {
        LW_LOG_WARN("offer " + product + ": an unreadable line " + line.first + "; skipped");
    }
}

} // namespace

SaleOffer& SaleOffer::Gift(const lw::Gift& gift, int count) {
    lines.push_back({std::string(kSaleOfferGiftPrefix) + gift.name, {count}});
    return *this;
}

SaleOffer& SaleOffer::Hero(HeroID heroID) {
    lines.push_back({"hero", {int(heroID)}});
    return *this;
}

SaleOffer& SaleOffer::Pet(PetID petID) {
    lines.push_back({"pet", {int(petID)}});
    return *this;
}

SaleOffer& SaleOffer::Tower(TowerID towerID) {
    lines.push_back({"tower", {int(towerID)}});
    return *this;
}

SaleOffer& SaleOffer::Equipment(HeroID heroID, const EquipmentRecord& item, int count) {
    lines.push_back({"equipment", {int(heroID), int(item.equipmentID), item.rank, item.level, count}});
    return *this;
}

SaleOffer& SaleOffer::CountBuy(std::string_view boardName) {
    lines.push_back({"countBuy:" + std::string(boardName), {}});
    return *this;
}

// There is one record per product, so storing again replaces the earlier offer.
void SaleOffer::Store(std::string_view product) const {
    SavePrefs::SetString(SaleOfferKey(product), JsonParse::ToJson(lines));
}

void SaleOffer::Purchase(const std::string& product, std::function<void(bool succeeded)> done) const {
    // The record must exist before the purchase starts, since Grant finds its lines nowhere else.
    Store(product);
    GameLayout::ShowProcess(true);
    // The callback captures only `done`, not the offer, so a temporary SaleOffer may be used for
    // the call.
    PurchaseManager::Purchase(product, [done = std::move(done)](PurchaseOutcome outcome) {
        GameLayout::ShowProcess(false);
        if (done)
            done(outcome == PurchaseOutcome::succeeded);
    });
}

void SaleOffer::Fly(GameObject* from, GiftFlights flights) const {
    // Inside SaleOffer the plain name Gift means the builder method, hence lw::Gift for the type.
    for (const Line& line : lines)
        if (std::unique_ptr<lw::Gift> gift = SaleOfferGiftOf(line))
            GiftGrant::Fly(*gift, from, flights);
}

void SaleOffer::Grant(const std::string& product) {
    const std::string key = SaleOfferKey(product);
    const std::optional<std::vector<Line>> stored =
        JsonParse::FromJson<std::vector<Line>>(SavePrefs::GetString(key, ""));
    // The record is deleted after it is read but before any line is applied, so a second grant for
    // the same product finds nothing to apply, even if it comes while the lines are still running.
    SavePrefs::DeleteKey(key);
    if (!stored) {
        LW_LOG_ERROR("offer " + product + " was bought without a readable stored offer; nothing granted");
        return;
    }
    for (const Line& line : *stored)
        SaleOfferApply(product, line);
}

void SaleOffer::RegisterProducts() {
    std::vector<std::string> products = {kBeginerPackHero, kBeginerPackTower};
    // Without loaded content only the two beginner packs are registered.
    if (ResourcesData* content = ResourcesData::Instance())
        for (const BoardSaleData& board : content->boardSales)
            products.push_back(board.board);
    for (const std::string& product : products)
        RegisterProduct(product);
}

void SaleOffer::RegisterProduct(const std::string& product) {
    // The grant holds its own copy of the product name, as it can run long after this call.
    PurchaseManager::RegisterProduct({product, "Offer " + product, "$4.99"}, [product] { Grant(product); });
}

} // namespace lw
