#pragma once
// The shop board and its cells.
//
// BoardShop: tabs[i] is the page of tab i + 1 and buttons[i] its button
// (sprite 0 while its page shows, 1 otherwise). OnBegin shows tab 2.
// SelectTab(n) shows page n only; SelectTab(name) the page of that object
// name ("TabGem", "TabCrystal"); an unknown name or number is logged and
// changes nothing.
//
// Gem and crystal packs (GemShopItem, CrystalShopItem) are bought with
// Buy: one purchase at a time under the busy overlay, its grant stored
// first (SaleOffer) and run once by the purchase: `Bonus` gems or crystals
// and `bonusVip` VIP points, then the flights. Bonus is bonus x (1 + the
// VIP benefit's ratio) in single precision, cut towards zero (a 100-gem
// pack at 5 % gives 104), read at the purchase. The texts show Bonus and
// bonusVip; they are written when the cell wakes and when the VIP level
// changes.
//
// GemShopItemVideo: `max` videos a cycle, the n-th (from 0) paying bonus +
// 10 n gems; after the last a 5-hour wait ("TimeTargetWatchVideoGemShop").
// WatchVideo only while claimable: the watch-an-ad confirm, then the video
// (logged "gem_shop_video" at once); the reward (Claim) pays only while
// claimable and a video is awaited, so a repeated or late reward pays
// nothing more. The countdown reads the device clock each second.
// NoticeActivate: claimable.
//
// Item cells: name, "own: n", "max: m", description and icon of the item;
// refreshed when enabled and on every ItemsQuantityChanged (the cell of the
// item changed shows its hint). ItemFreeShopItem gives one item every
// timeReload hours ("TimeLoadItem{0}") while fewer than maxUsed are owned:
// Claim only while claimable; its countdown steps its own clock 1 s per
// 1 s. ItemNormalShopItem: Buy pays `price` crystals (too few shows the
// notice and changes nothing) for one item.
// TabItemShop.NoticeActivate: some active free item cell is claimable.
// Frame loop only.

#include "data/DateTime.h"
#include "data/ItemID.h"
#include "meta/MenuBoard.h"
#include "meta/SaleOffer.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GameNotice.h"
#include "shell/INotice.h"

#include <map>
#include <string>
#include <vector>

namespace lw {

class ImageUI;
class ItemDatabase;

class BoardShop final : public MenuBoard, public IBoardTabs {
public:
    static constexpr int kTabOnOpen = 2;

    std::vector<ObjectHandle> tabs;
    std::vector<Handle<ImageUI>> buttons;
    std::map<std::string, int, std::less<>> dic;

    void SelectTab(int tabIndex);
    void SelectTab(std::string_view tabName) override;
    // The 1-based tab shown; 0 for none.
    int selectedTab() const { return m_selected; }
    void OnBegin() override { SelectTab(kTabOnOpen); }
    void Awake() override;

    static void Reflect(Fields<BoardShop>& f) {
        f.Field("tabs", &BoardShop::tabs).Field("buttons", &BoardShop::buttons);
    }

private:
    int m_selected = 0;
};

// A pack of gems or crystals bought with real money.
class ShopPackItem : public Component {
public:
    Handle<Text> amountText;
    Handle<Text> vipText;
    int32_t bonus = 0;
    int32_t bonusVip = 0;

    virtual int Bonus() const = 0;
    void Buy();
    bool buying() const { return m_buying; }
    void UpdateBonus();
    void Awake() override;
    void Start() override;

    template <class T> static void ReflectPack(Fields<T>& f) {
        f.Field("amountText", &T::amountText)
            .Field("vipText", &T::vipText)
            .Field("bonus", &T::bonus)
            .Field("bonusVip", &T::bonusVip);
    }

protected:
    virtual const char* giftName() const = 0;
    virtual const std::string& icon() const = 0;

private:
    bool m_buying = false;
};

class GemShopItem final : public ShopPackItem {
public:
    int Bonus() const override;
    static void Reflect(Fields<GemShopItem>& f) { ReflectPack(f); }

protected:
    const char* giftName() const override { return "Gem"; }
    const std::string& icon() const override;
};

class CrystalShopItem final : public ShopPackItem {
public:
    int Bonus() const override;
    static void Reflect(Fields<CrystalShopItem>& f) { ReflectPack(f); }

protected:
    const char* giftName() const override { return "Crystal"; }
    const std::string& icon() const override;
};

class GemShopItemVideo final : public Component, public INotice {
public:
    static constexpr double kWaitHours = 5;

    Handle<Text> gemText;
    Handle<Text> titleText;
    Handle<Text> watchVideoText;
    ObjectHandle buttonWatchVideo;
    int32_t bonus = 0;
    int32_t max = 2;

    int Bonus() const;
    bool canClaim() const;
    void WatchVideo();
    void Claim();
    bool NoticeActivate() override { return canClaim(); }
    void OnEnable() override { UISetup(); }
    void Start() override;

    static void Reflect(Fields<GemShopItemVideo>& f) {
        f.Field("gemText", &GemShopItemVideo::gemText)
            .Field("titleText", &GemShopItemVideo::titleText)
            .Field("watchVideoText", &GemShopItemVideo::watchVideoText)
            .Field("buttonWatchVideo", &GemShopItemVideo::buttonWatchVideo)
            .Field("bonus", &GemShopItemVideo::bonus)
            .Field("max", &GemShopItemVideo::max);
    }

private:
    void UISetup();
    Routine IECountdown();

    RoutineHandle m_countdown{};
    bool m_awaiting = false;
};

class ItemShopItem : public Component {
public:
    Handle<Text> nameText;
    Handle<Text> countText;
    Handle<Text> describeText;
    Handle<Text> maxText;
    Handle<Image> icon;
    ObjectHandle hintObj;
    ItemID itemID = ItemID::hellfire;

    const ItemDatabase* itemDatabase() const;
    virtual void Setup();
    void OnEnable() override { Setup(); }
    void Start() override;

    template <class T> static void ReflectItem(Fields<T>& f) {
        f.Field("nameText", &T::nameText)
            .Field("countText", &T::countText)
            .Field("describeText", &T::describeText)
            .Field("maxText", &T::maxText)
            .Field("icon", &T::icon)
            .Field("hintObj", &T::hintObj)
            .Field("itemID", &T::itemID);
    }
};

class ItemFreeShopItem final : public ItemShopItem {
public:
    ObjectHandle buttonClaim;
    ObjectHandle timerObj;
    ObjectHandle maxObj;
    Handle<Text> timeText;
    int64_t timeReload = 4;

    DateTime timeTarget() const;
    bool isMax() const;
    bool load() const;
    bool canClaim() const { return !isMax() && !load(); }
    void Setup() override;
    void Claim();

    static void Reflect(Fields<ItemFreeShopItem>& f) {
        ReflectItem(f);
        f.Field("buttonClaim", &ItemFreeShopItem::buttonClaim)
            .Field("timerObj", &ItemFreeShopItem::timerObj)
            .Field("maxObj", &ItemFreeShopItem::maxObj)
            .Field("timeText", &ItemFreeShopItem::timeText)
            .Field("timeReload", &ItemFreeShopItem::timeReload);
    }

private:
    Routine IECountdown();
    RoutineHandle m_countdown{};
};

class ItemNormalShopItem final : public ItemShopItem {
public:
    Handle<Text> priceText;
    int32_t price = 0;

    void Setup() override;
    void Buy();

    static void Reflect(Fields<ItemNormalShopItem>& f) {
        ReflectItem(f);
        f.Field("priceText", &ItemNormalShopItem::priceText).Field("price", &ItemNormalShopItem::price);
    }
};

class TabItemShop final : public Component, public INotice {
public:
    bool NoticeActivate() override;
};

// The products of the packs (one per pack object name) and of the specials.
void RegisterShopProducts();

} // namespace lw
