/*
 * Fills the tables that the menu's templates rely on: component types by name, button methods by
 * type and name, and the parts placed in the menu. One function runs straight through three
 * groups, first the timed offers, then the VIP board, then the shop. Within each group the types
 * come first, the button methods next and the parts last. The strings tie this code to the
 * templates, and the compiler checks only the types and member pointers beside them, so a mistyped
 * name still builds.
 */
#include "meta/OfferComponents.h"

#include "meta/BeginerPack.h"
#include "meta/BoardBeginer.h"
#include "meta/BoardPromotion.h"
#include "meta/BoardSale.h"
#include "meta/BoardSaleButton.h"
#include "meta/BoardSaleEquipment.h"
#include "meta/BoardSaleHeroRandom.h"
#include "meta/BoardShop.h"
#include "meta/BoardThankYou.h"
#include "meta/BoardVIPs.h"
#include "meta/ButtonItemPromotion.h"
#include "meta/ButtonVIPsNotice.h"
#include "meta/MenuOfferLinks.h"
#include "meta/SaleOfferBoards.h"
#include "meta/ShopSpecials.h"
#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/GameScenes.h"

#include <string>

namespace lw {
namespace {

// The offer boards in the order the menu start asks them to pop.
constexpr const char* kOfferBoards[] = {
    "BoardSaleHeroRandom",     "BoardSaleDylanHero",    "BoardSaleElectricTower", "BoardSalePet",
    "BoardSaleCrystal",        "BoardSaleGem",          "BoardSaleMountainGem",   "BoardSaleMountainGemX2",
    "BoardDefeatBossGhidorad", "BoardDefeatBossPinett", "BoardSaleEquipment",     "BoardPremium",
};

} // namespace

// A new board needs three entries here: its component type, the methods its buttons name, and a
// menu part that points to its template. The entries are separate calls, so leaving one out still
// compiles.
void RegisterOfferComponents() {
    ComponentRegistry::Register<MenuOfferLinks>("MenuOfferLinks");
    ComponentRegistry::Register<BoardPromotion>("BoardPromotion");
    ComponentRegistry::Register<ButtonItemPromotion>("ButtonItemPromotion");
    ComponentRegistry::Register<BoardBeginer>("BoardBeginer");
    ComponentRegistry::Register<BeginerPackHero>("BeginerPackHero");
    ComponentRegistry::Register<BeginerPackTower>("BeginerPackTower");
    // Type names and part names do not pair one to one. kOfferBoards holds BoardSaleCrystal and
    // BoardSaleGem, though no type of either name is registered here, while BoardDefeatBoss is a
    // type without a part of exactly that name.
    ComponentRegistry::Register<BoardDefeatBoss>("BoardDefeatBoss");
    ComponentRegistry::Register<BoardSaleReward>("BoardSaleReward");
    ComponentRegistry::Register<BoardSaleMountainGem>("BoardSaleMountainGem");
    ComponentRegistry::Register<BoardSaleHero>("BoardSaleHero");
    ComponentRegistry::Register<BoardSaleHeroRandom>("BoardSaleHeroRandom");
    ComponentRegistry::Register<BoardSalePet>("BoardSalePet");
    ComponentRegistry::Register<BoardSaleTower>("BoardSaleTower");
    ComponentRegistry::Register<BoardSaleEquipment>("BoardSaleEquipment");
    ComponentRegistry::Register<EquipmentSaleItem>("EquipmentSaleItem");
    ComponentRegistry::Register<BoardSaleButton>("BoardSaleButton");
    // A method name belongs to its type: Close is registered again for other boards below, each
    // time with that class's own member. Templates go by the string, so a C++ method can be
    // renamed freely as long as its string stays.
    UIMethods::Register<BoardSaleButton>("TakeOffer", &BoardSaleButton::TakeOffer);
    UIMethods::Register<BoardSaleButton>("Buy", &BoardSaleButton::Buy);
    UIMethods::Register<BoardSaleButton>("View", &BoardSaleButton::View);
    UIMethods::Register<BoardSaleButton>("ChangeHero", &BoardSaleButton::ChangeHero);
    UIMethods::Register<BoardSaleButton>("Close", &BoardSaleButton::Close);
    UIMethods::Register<EquipmentSaleItem>("ShowInfo", &EquipmentSaleItem::ShowInfo);
    UIMethods::Register<BoardPromotion>("SelectTab", &BoardPromotion::SelectTab);
    UIMethods::Register<BoardPromotion>("Close", &BoardPromotion::Close);
    UIMethods::Register<BoardBeginer>("Close", &BoardBeginer::Close);
    UIMethods::Register<BeginerPackHero>("Take", &BeginerPackHero::Take);
    UIMethods::Register<BeginerPackTower>("Take", &BeginerPackTower::Take);

    // Each entry serves twice: BoardSalePet gives the template path shell/BoardSalePet and the
    // part name BoardSalePet, so the two must stay equal. The prefix is a std::string because two
    // character pointers cannot be added.
    for (const char* board : kOfferBoards)
        AddMenuPart("Canvas/Boards", std::string("shell/") + board, board, false);
    // These two stay outside kOfferBoards because that array also fixes the order of popping.
    AddMenuPart("Canvas/Boards", "shell/BoardPromotion", "BoardPromotion", false);
    AddMenuPart("Canvas/Boards", "shell/BoardBeginer", "BoardBeginer", false);
    // Parts placed directly under Canvas pass true and one more name, here Effects; the boards
    // under Canvas/Boards pass false and no such name.
    AddMenuPart("Canvas", "shell/MenuOfferLinks", "OfferLinks", true, "Effects");

    ComponentRegistry::Register<BoardVIPs>("BoardVIPs");
    ComponentRegistry::Register<PageNodes>("PageNodes");
    ComponentRegistry::Register<VIPsTable>("VIPsTable");
    ComponentRegistry::Register<VipNotification>("VipNotification");
    ComponentRegistry::Register<VIPsCatcher>("VIPsCatcher");
    ComponentRegistry::Register<ButtonVIPsNotice>("ButtonVIPsNotice");
    UIMethods::Register<BoardVIPs>("Close", &BoardVIPs::Close);
    UIMethods::Register<BoardVIPs>("Next", &BoardVIPs::Next);
    // The string must stay letter for letter as the template has it.
    UIMethods::Register<BoardVIPs>("Previos", &BoardVIPs::Previos);
    UIMethods::Register<VIPsTable>("Claim", &VIPsTable::Claim);
    UIMethods::Register<VipNotification>("Close", &VipNotification::Close);
    AddMenuPart("Canvas/Boards", "shell/BoardVIPs", "BoardVIPs", false);
    AddMenuPart("Canvas", "shell/MenuButtonVIP", "VIP", true, "Boards");
    AddMenuPart("Canvas", "shell/VIPsCatcher", "VIPsCatcher", true, "Effects");
    // The notification is registered as a popup, not as a menu part. Its name comes from
    // VIPsCatcher's own constant, so the two classes cannot drift apart.
    AddPopupPart("shell/VipNotification", VIPsCatcher::kPopup);

    ComponentRegistry::Register<BoardShop>("BoardShop");
    ComponentRegistry::Register<GemShopItem>("GemShopItem");
    ComponentRegistry::Register<CrystalShopItem>("CrystalShopItem");
    ComponentRegistry::Register<GemShopItemVideo>("GemShopItemVideo");
    ComponentRegistry::Register<ItemFreeShopItem>("ItemFreeShopItem");
    ComponentRegistry::Register<ItemNormalShopItem>("ItemNormalShopItem");
    ComponentRegistry::Register<TabItemShop>("TabItemShop");
    ComponentRegistry::Register<BoardThankYou>("BoardThankYou");
    ComponentRegistry::Register<SpecialPetItem>("SpecialPetItem");
    ComponentRegistry::Register<SpecialPetReward>("SpecialPetReward");
    ComponentRegistry::Register<SpecialShopItem>("SpecialShopItem");
    UIMethods::Register<SpecialPetItem>("Buy", &SpecialPetItem::Buy);
    UIMethods::Register<SpecialShopItem>("Buy", &SpecialShopItem::Buy);
    UIMethods::Register<BoardShop>("Close", &BoardShop::Close);
    // The cast picks the SelectTab that takes an int; with several overloads a bare member pointer
    // would be ambiguous.
    UIMethods::Register<BoardShop>("SelectTab", static_cast<void (BoardShop::*)(int)>(&BoardShop::SelectTab));
    UIMethods::Register<GemShopItem>("Buy", &GemShopItem::Buy);
    UIMethods::Register<CrystalShopItem>("Buy", &CrystalShopItem::Buy);
    UIMethods::Register<GemShopItemVideo>("WatchVideo", &GemShopItemVideo::WatchVideo);
    UIMethods::Register<ItemFreeShopItem>("Claim", &ItemFreeShopItem::Claim);
    UIMethods::Register<ItemNormalShopItem>("Buy", &ItemNormalShopItem::Buy);
    UIMethods::Register<BoardThankYou>("Claim", &BoardThankYou::Claim);
    UIMethods::Register<BoardThankYou>("Close", &BoardThankYou::Close);
    AddMenuPart("Canvas/Boards", "shell/BoardShop", "BoardShop", false);
    AddMenuPart("Canvas/Boards", "shell/BoardThankYou", "BoardThankYou", false);
}

} // namespace lw
