/*
 * Runs the shop's tabs, its paid packs, the rewarded gem video and the item cells. Packs collect
 * their gifts in a SaleOffer and hand it to the purchase, while the video and item cells change
 * GameDatas directly. Waiting times are stored as target moments, which the cells compare with the
 * clock to choose between a claim button and a countdown. A finished countdown runs the cell's
 * setup again, and events from elsewhere refresh texts and buttons. Callbacks hold handles, since
 * a cell can be gone before an answer arrives.
 */
#include "meta/BoardShop.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/VipBenefit.h"
#include "meta/ShopSpecials.h"
#include "online/GameAnalytics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/services/AdsFacade.h"
#include "platform/ui/Button.h"
#include "shell/ImageUI.h"
#include "shell/LanguageManager.h"

#include <cstdio>

namespace lw {
namespace {

// Buy purchases under the pack's object name, so each name here must match its object exactly.
constexpr const char* kShopPacks[] = {"GemPack1",     "GemPack2",     "GemPack3",     "GemPack4",
                                      "GemPack5",     "GemPack6",     "CrystalPack1", "CrystalPack2",
                                      "CrystalPack3", "CrystalPack4", "CrystalPack5", "CrystalPack6"};

// Both sides are turned into universal time first, so a local and a universal DateTime compare
// correctly.
bool ShopEarlier(DateTime a, DateTime b) {
    return a.ToUniversalTime() < b.ToUniversalTime();
}

// "hh:mm:ss" of the hours component, minutes and seconds left.
std::string ShopClock(DateTime from, DateTime to) {
    // A target already passed is held at 00:00:00. For example, 18065 seconds left give 05:01:05.
    int64_t s = (to.ToUniversalTime().ticks() - from.ToUniversalTime().ticks()) / DateTime::TicksPerSecond;
    if (s < 0)
        s = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(s / 3600 % 24), int(s / 60 % 60), int(s % 60));
    return text;
}

// bonus x (1 + ratio) in single precision, cut towards zero, as the shop has
// always paid: 100 at 5 % is 104.
int ShopBonus(int bonus, float ratio) {
    return int(float(bonus) * (1.0f + ratio));
}

} // namespace

// Maps each page's object name to its 1-based number. Empty slots are skipped but still count, so
// later tabs keep their numbers; of two equal names the later wins.
void BoardShop::Awake() {
    dic.clear();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (GameObject* tab = tabs[i].Get())
            dic[tab->name] = int(i) + 1;
}

void BoardShop::SelectTab(int tabIndex) {
    if (tabIndex < 1 || size_t(tabIndex) > tabs.size()) {
        LW_LOG_WARN("the shop has no tab " + std::to_string(tabIndex) + "; the tab stays");
        return;
    }
    m_selected = tabIndex;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool shown = int(i) + 1 == tabIndex;
        if (GameObject* tab = tabs[i].Get())
            tab->SetActive(shown);
        // There may be fewer buttons than pages; the pages beyond them still switch.
        if (i < buttons.size())
            if (ImageUI* look = buttons[i].Get())
                look->SetIndex(shown ? 0 : 1);
    }
}

void BoardShop::SelectTab(std::string_view tabName) {
    auto it = dic.find(tabName);
    if (it == dic.end()) {
        LW_LOG_WARN("the shop has no tab named " + std::string(tabName) + "; the tab stays");
        return;
    }
    SelectTab(it->second);
}

void ShopPackItem::Awake() {
    UpdateBonus();
}

void ShopPackItem::Start() {
    EventDispatcher::AddEvent(
        EventID::VIPLevelChanged,
        [self = Handle<ShopPackItem>(this)](const std::any&) {
            if (ShopPackItem* p = self.Get())
                p->UpdateBonus();
        },
        this);
}

void ShopPackItem::UpdateBonus() {
    if (Text* t = amountText.Get())
        t->text = icon() + " " + std::to_string(Bonus());
    if (Text* t = vipText.Get())
        t->text = TextIcon::vipPoint + " " + std::to_string(bonusVip);
}

void ShopPackItem::Buy() {
    // Ignores further presses until the purchase callback clears the flag, on success and on
    // failure alike.
    if (m_buying)
        return;
    const Gift* currency = ResourcesData::GetGift(giftName());
    const Gift* vip = ResourcesData::GetGift("VipPoint");
    // A missing currency gift stops the purchase before any money is asked for, whereas a missing
    // VIP gift only leaves the points out of the offer.
    if (!currency) {
        LW_LOG_ERROR(std::string("the shop pack ") + gameObject()->name + " has no gift " + giftName());
        return;
    }
    SaleOffer offer;
    offer.Gift(*currency, Bonus());
    if (vip && bonusVip > 0)
        offer.Gift(*vip, bonusVip);
    m_buying = true;
    // The callback keeps its own copy of the offer, because the local one ends with Buy. If the
    // cell is gone, only the flag reset and the flights are skipped.
    offer.Purchase(gameObject()->name, [self = Handle<ShopPackItem>(this), offer](bool succeeded) {
        ShopPackItem* pack = self.Get();
        if (!pack)
            return;
        pack->m_buying = false;
        if (succeeded)
            offer.Fly(pack->gameObject(), {true, true, false, true});
    });
}

int GemShopItem::Bonus() const {
    return ShopBonus(bonus, VipBenefit::current().ratioGemShop);
}

const std::string& GemShopItem::icon() const {
    return TextIcon::gem;
}

int CrystalShopItem::Bonus() const {
    return ShopBonus(bonus, VipBenefit::current().ratioCrystalShop);
}

const std::string& CrystalShopItem::icon() const {
    return TextIcon::crystal;
}

void RegisterShopProducts() {
    for (const char* pack : kShopPacks)
        SaleOffer::RegisterProduct(pack);
    SaleOffer::RegisterProduct(SpecialPetItem::kProduct);
    SaleOffer::RegisterProduct(SpecialShopItem::kProduct);
}

int GemShopItemVideo::Bonus() const {
    // With bonus 5, the first video of a cycle pays 5 and the second 15.
    return bonus + 10 * GameDatas::countClaimVideoGemShop();
}

bool GemShopItemVideo::canClaim() const {
    return ShopEarlier(GameDatas::timeTargetWatchVideoGemShop(), DateTime::Now());
}

void GemShopItemVideo::Start() {
    EventDispatcher::AddEvent(
        EventID::AdsChanged,
        [self = Handle<GemShopItemVideo>(this)](const std::any&) {
            GemShopItemVideo* cell = self.Get();
            GameObject* button = cell ? cell->buttonWatchVideo.Get() : nullptr;
            if (Button* b = button ? button->GetComponent<Button>() : nullptr)
                b->interactable = AdsFacade().IsLoadedVideoRewarded();
        },
        this);
}

void GemShopItemVideo::UISetup() {
    if (Text* t = gemText.Get())
        t->text = TextIcon::gem + " " + std::to_string(Bonus());
    const bool claimable = canClaim();
    if (GameObject* b = buttonWatchVideo.Get())
        b->SetActive(claimable);
    // Setup can run many times, so the old countdown is stopped first; otherwise two would write
    // the same title.
    if (m_countdown)
        StopCoroutine(m_countdown);
    m_countdown = {};
    if (claimable) {
        if (Text* t = titleText.Get())
            t->text = LanguageManager::GetText("free");
        if (Text* t = watchVideoText.Get())
            t->text = LanguageManager::GetText("watch_video") + " (" +
                      std::to_string(GameDatas::countClaimVideoGemShop()) + "/" + std::to_string(max) + ")";
    } else if (gameObject()->activeInHierarchy()) {
        // The countdown starts only on an active object; OnEnable runs the setup again when the
        // cell is next shown.
        m_countdown = StartCoroutine(IECountdown());
    }
    EventDispatcher::PostEvent(EventID::WatchVideoShopChanged);
}

Routine GemShopItemVideo::IECountdown() {
    const DateTime target = GameDatas::timeTargetWatchVideoGemShop();
    while (ShopEarlier(DateTime::Now(), target)) {
        if (Text* t = titleText.Get())
            t->text = ShopClock(DateTime::Now(), target);
        co_await WaitForSecondsRealtime{1.0f};
    }
    // The handle is cleared first so that UISetup does not try to stop the very routine it is
    // called from.
    m_countdown = {};
    UISetup();
}

void GemShopItemVideo::WatchVideo() {
    if (!canClaim() || m_awaiting)
        return;
    Handle<GemShopItemVideo> self(this);
    GameNotice::PushConfirmWatchAds([self] {
        GemShopItemVideo* cell = self.Get();
        // Time passes while the confirm is open, so the claim is checked again before a video is
        // requested.
        if (!cell || !cell->canClaim())
            return;
        // Set before the request, so that a reward reported at once is still accepted by Claim.
        cell->m_awaiting = true;
        AdsFacade().WatchRewardedVideo(
            [self] {
                if (GemShopItemVideo* c = self.Get())
                    c->Claim();
            },
            [self] {
                if (GemShopItemVideo* c = self.Get())
                    c->m_awaiting = false;
                GameNotice::PushNoticeKey("notice_noVideo");
            });
        GameAnalytics::LogEventWatchVideo("gem_shop_video");
    });
}

void GemShopItemVideo::Claim() {
    if (!m_awaiting || !canClaim()) {
        LW_LOG_WARN("gem video: a reward that is not awaited pays nothing");
        return;
    }
    // Cleared before paying, so a second reward report for the same video is refused above.
    m_awaiting = false;
    const Gift* gem = ResourcesData::GetGift("Gem");
    if (!gem)
        return;
    std::unique_ptr<Gift> pay = gem->CloneGift();
    // The amount is read before the counter moves, since Bonus depends on it.
    pay->count = Bonus();
    {
        // The counter, the wait and the gift share one batch, so the payment is stored together
        // with the count that limits it.
        PrefBatch batch;
        const int count = GameDatas::countClaimVideoGemShop() + 1;
        // With max 2, the first claim stores 1; the second reaches 2, starts the wait and resets
        // the count to 0, so the next cycle begins at the base bonus.
        if (count >= max) {
            GameDatas::SetTimeTargetWatchVideoGemShop(DateTime::Now().AddHours(kWaitHours));
            GameDatas::SetCountClaimVideoGemShop(0);
        } else {
            GameDatas::SetCountClaimVideoGemShop(count);
        }
        UseGift(*pay, "gem_shop_video");
        batch.Commit();
    }
    GiftGrant::Fly(*pay, gameObject(), GiftFlights::GemAndCrystal());
    UISetup();
}

const ItemDatabase* ItemShopItem::itemDatabase() const {
    return ResourcesData::GetItemDatabase(itemID);
}

void ItemShopItem::Setup() {
    const ItemDatabase* item = itemDatabase();
    if (!item)
        return;
    if (Text* t = nameText.Get())
        t->text = item->itemName();
    if (Text* t = countText.Get())
        t->text = LanguageManager::GetText("own") + ": " + std::to_string(GameDatas::GetItemQuantity(itemID));
    if (Text* t = maxText.Get())
        t->text = LanguageManager::GetText("max") + ": " + std::to_string(item->maxUsed);
    if (Text* t = describeText.Get())
        t->text = item->describe();
    if (Image* i = icon.Get())
        i->sprite = item->avatar;
}

void ItemShopItem::Start() {
    EventDispatcher::AddEvent(
        EventID::ItemsQuantityChanged,
        [self = Handle<ItemShopItem>(this)](const std::any& argument) {
            ItemShopItem* cell = self.Get();
            if (!cell)
                return;
            // The pointer form of any_cast gives null for another argument type, so such an event
            // still refreshes the cell but shows no hint.
            if (const ItemID* id = std::any_cast<ItemID>(&argument); id && *id == cell->itemID)
                if (GameObject* hint = cell->hintObj.Get())
                    hint->SetActive(true);
            cell->Setup();
        },
        this);
}

DateTime ItemFreeShopItem::timeTarget() const {
    return GameDatas::GetTimeLoadItem(itemID);
}

// An item missing from the database counts as full, which keeps it from being claimed.
bool ItemFreeShopItem::isMax() const {
    const ItemDatabase* item = itemDatabase();
    return !item || GameDatas::GetItemQuantity(itemID) >= item->maxUsed;
}

bool ItemFreeShopItem::load() const {
    return ShopEarlier(DateTime::Now(), timeTarget());
}

void ItemFreeShopItem::Setup() {
    ItemShopItem::Setup();
    // Exactly one of the three objects is shown: the full mark wins, then the timer while loading,
    // then the claim button.
    const bool max = isMax();
    const bool loading = load();
    if (GameObject* o = maxObj.Get())
        o->SetActive(max);
    if (GameObject* o = buttonClaim.Get())
        o->SetActive(!max && !loading);
    if (GameObject* o = timerObj.Get())
        o->SetActive(!max && loading);
    if (m_countdown)
        StopCoroutine(m_countdown);
    m_countdown = {};
    // The countdown runs even when the item is full, so the wait still ends and is announced.
    if (loading && gameObject()->activeInHierarchy())
        m_countdown = StartCoroutine(IECountdown());
}

Routine ItemFreeShopItem::IECountdown() {
    const DateTime target = timeTarget();
    // The device clock is read once and then stepped. The closing Setup reads the real clock again
    // and starts a new countdown if the target is still ahead.
    DateTime clock = DateTime::Now();
    while (ShopEarlier(clock, target)) {
        if (Text* t = timeText.Get())
            t->text = ShopClock(clock, target);
        clock = clock.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    m_countdown = {};
    EventDispatcher::PostEvent(EventID::ItemFreeLoaded);
    Setup();
}

void ItemFreeShopItem::Claim() {
    if (!canClaim())
        return;
    // The new wait is stored before the quantity, so a refresh caused by the quantity change
    // already finds the cell loading.
    GameDatas::SetTimeLoadItem(itemID, DateTime::Now().AddHours(double(timeReload)));
    GameDatas::SetItemQuantity(itemID, GameDatas::GetItemQuantity(itemID) + 1);
}

void ItemNormalShopItem::Setup() {
    ItemShopItem::Setup();
    if (Text* t = priceText.Get())
        t->text = TextIcon::crystal + " " + std::to_string(price);
}

void ItemNormalShopItem::Buy() {
    Handle<ItemNormalShopItem> self(this);
    // The item is added only inside the callback, so a payment that does not go through gives
    // nothing.
    GamePurchaser::UseCrystal(price, [self] {
        if (ItemNormalShopItem* cell = self.Get()) {
            GameDatas::SetItemQuantity(cell->itemID, GameDatas::GetItemQuantity(cell->itemID) + 1);
            cell->Setup();
        }
    });
}

bool TabItemShop::NoticeActivate() {
    std::vector<ItemFreeShopItem*> cells;
    // The false leaves inactive cells out of the search.
    gameObject()->GetComponentsInChildren<ItemFreeShopItem>(cells, false);
    for (ItemFreeShopItem* cell : cells)
        if (cell->canClaim())
            return true;
    return false;
}

} // namespace lw
