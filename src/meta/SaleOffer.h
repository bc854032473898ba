#pragma once
// What a paid offer grants, kept in the store before the purchase so that
// the purchase's grant does the same whether it runs at once or at a later
// start (the game killed between payment and grant).
//
// Contract
// - An offer is a list of lines in grant order: a gift with its count, a
//   hero, pet or tower to unlock, equipment items for a hero, and the mark
//   "one more taken" of the offer's board (its "CountBuy{0}", which posts
//   BoardSaleChanged with the board name).
// - Store(product) keeps the offer under "SaleOfferGrant{0}" with the
//   product name. Grant(product), the product's grant, applies the stored
//   offer once and forgets it; a missing or unreadable record grants
//   nothing and is logged, a line whose hero, pet, tower or gift has no
//   definition is skipped with a log line.
// - Product names are the offer boards' object names and the beginner
//   packs' "BeginerPackHero" and "BeginerPackTower" (and the shop's packs,
//   RegisterShopProducts); RegisterProducts registers one product for each
//   board of the content's sale list and the two packs (content loaded).
// - Fly plays the flights of the offer's gifts from `from`, by the kinds
//   the caller names (GiftGrant::Fly).
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "data/Gift.h"
#include "data/HeroID.h"
#include "data/PetID.h"
#include "data/TowerID.h"
#include "shell/GiftGrant.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

class GameObject;

class SaleOffer {
public:
    using Line = std::pair<std::string, std::vector<int>>;
    static constexpr const char* kGrantPrefix = "SaleOfferGrant";
    static constexpr const char* kBeginerPackHero = "BeginerPackHero";
    static constexpr const char* kBeginerPackTower = "BeginerPackTower";

    std::vector<Line> lines;

    SaleOffer& Gift(const lw::Gift& gift, int count);
    SaleOffer& Hero(HeroID heroID);
    SaleOffer& Pet(PetID petID);
    SaleOffer& Tower(TowerID towerID);
    SaleOffer& Equipment(HeroID heroID, const EquipmentRecord& item, int count);
    SaleOffer& CountBuy(std::string_view boardName);

    void Store(std::string_view product) const;
    // Stores the offer as `product`'s grant and buys the product under the
    // busy overlay; `done` hears once whether the purchase succeeded (the
    // grant has then run).
    void Purchase(const std::string& product, std::function<void(bool succeeded)> done) const;
    void Fly(GameObject* from, GiftFlights flights) const;

    static void Grant(const std::string& product);
    // Registers a product whose grant is Grant(product).
    static void RegisterProduct(const std::string& product);
    static void RegisterProducts();
};

} // namespace lw
