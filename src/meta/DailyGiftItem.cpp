/*
 * Runs one calendar day: Setup draws the item from the stored day and claim time, and Claim moves
 * both on and grants the gift. Claim redraws nothing itself; DayClaimDailyGiftChanged brings every
 * listening item back to Setup. While the next day is still waiting, Setup also owns a countdown
 * routine, which ends by posting that same event.
 */
#include "meta/DailyGiftItem.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "meta/MenuListeners.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/Extensions.h"
#include "shell/GiftGrant.h"
#include "shell/LanguageManager.h"

#include <algorithm>
#include <chrono>

namespace lw {

int DailyGiftItem::day() const {
    return gameObject()->GetSiblingIndex() + 1;
}

int DailyGiftItem::StoredDay() {
    return std::clamp(GameDatas::dayClaimDailyGift(), 1, kDays);
}

bool DailyGiftItem::IsTarget() const {
    return day() == StoredDay();
}

bool DailyGiftItem::canClaim() const {
    // Both times are compared in UTC, and the test is "not earlier", so the exact stored moment
    // already counts as due.
    return IsTarget() && !(DateTime::Now().ToUniversalTime() < GameDatas::timeClaimDailyGift().ToUniversalTime());
}

std::unique_ptr<Gift> DailyGiftItem::GetGift() const {
    const Gift* asset = ResourcesData::GetGift(giftName);
    if (!asset || giftCount < 1) {
        LW_LOG_ERROR("daily gift of day " + std::to_string(day()) + ": no gift '" + giftName + "' or no count");
        return nullptr;
    }
    // The count is set on a clone, because the content asset is shared and must keep its own
    // count.
    std::unique_ptr<Gift> gift = asset->CloneGift();
    gift->count = giftCount;
    return gift;
}

void DailyGiftItem::Start() {
    SetupOnEvents(this, &DailyGiftItem::Setup, {EventID::DayClaimDailyGiftChanged});
}

void DailyGiftItem::Setup() {
    if (GiftPreview* preview = giftPreview.Get())
        if (std::unique_ptr<Gift> gift = GetGift())
            preview->Setup(*gift);
    if (Text* t = dayText.Get())
        t->text = LanguageManager::GetText("day") + " " + std::to_string(day());
    // Read once, so that the button, effect, scale and countdown agree even if the time comes due
    // during this call.
    const bool claimable = canClaim();
    if (GameObject* o = buttonClaim.Get())
        o->SetActive(claimable);
    if (GameObject* o = effectClaimObj.Get())
        o->SetActive(claimable);
    const float scale = claimable ? 1.2f : 1.0f;
    gameObject()->transform().SetLocalScale({scale, scale, 1});
    if (GameObject* o = claimedObj.Get())
        o->SetActive(day() < StoredDay());
    // The old countdown is stopped first; otherwise repeated Setup calls would leave several
    // routines writing the same text.
    StopCoroutine(m_countdown);
    m_countdown = {};
    // A hidden item starts no routine; OnEnable runs Setup again when it is shown.
    if (IsTarget() && !claimable && gameObject()->activeInHierarchy())
        m_countdown = StartCoroutine(IECountTime());
    else if (Text* t = timeText.Get())
        t->text.clear();
}

Routine DailyGiftItem::IECountTime() {
    const DateTime target = GameDatas::timeClaimDailyGift().ToUniversalTime();
    DateTime now = DateTime::UtcNow();
    for (;;) {
        if (!(now < target)) {
            // Not from inside this routine's own Setup: the event restarts it.
            Handle<DailyGiftItem> self(this);
            Invoke(
                [self] {
                    if (self.Get())
                        EventDispatcher::PostEvent(EventID::DayClaimDailyGiftChanged);
                },
                0);
            co_return;
        }
        // The tick difference times 100 gives nanoseconds: 10,000,000 ticks become 1,000,000,000
        // ns, which is one second.
        if (Text* t = timeText.Get())
            t->text = Extensions::GetDisplay(std::chrono::nanoseconds((target.ticks() - now.ticks()) * 100));
        now = now.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
}

void DailyGiftItem::Claim() {
    if (!canClaim()) {
        LW_LOG_WARN("a daily gift claim that is not due grants nothing");
        return;
    }
    std::vector<std::unique_ptr<Gift>> gifts;
    if (std::unique_ptr<Gift> gift = GetGift())
        gifts.push_back(std::move(gift));
    // Read before the day is moved on, so that the error below names the claimed day.
    const int current = StoredDay();
    {
        PrefBatch batch;
        GameDatas::SetTimeClaimDailyGift(DateTime::Now().Date().AddDays(1));
        GameDatas::SetDayClaimDailyGift(current >= kDays ? 1 : current + 1);
        if (!GiftGrant::Use(gifts, "daily_gift", buttonClaim.Get() ? buttonClaim.Get() : gameObject(),
                            GiftFlights::GemAndCrystal()))
            LW_LOG_ERROR("the daily gift of day " + std::to_string(current) + " could not be stored");
    }
}

void DailyGiftItem::Ping() {
    if (std::unique_ptr<Gift> gift = GetGift())
        gift->Ping();
}

} // namespace lw
