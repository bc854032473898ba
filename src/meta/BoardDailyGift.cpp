/*
 * Opens the daily gift calendar on the gift to claim next and answers whether one is waiting. All
 * claim state is read from the DailyGiftItem cells, so the board itself keeps none.
 */
#include "meta/BoardDailyGift.h"

#include "data/GameDatas.h"
#include "platform/Log.h"
#include "platform/render/Links.h"
#include "shell/EffectManager.h"
#include "shell/Link.h"

namespace lw {

void BoardDailyGift::OnBegin() {
    const int stored = GameDatas::dayClaimDailyGift();
    if (stored != DailyGiftItem::StoredDay())
        LW_LOG_WARN("the stored daily gift day " + std::to_string(stored) + " is outside 1 to " +
                    std::to_string(DailyGiftItem::kDays) + "; day " + std::to_string(DailyGiftItem::StoredDay()) +
                    " is shown");
    for (size_t i = 0; i < items.size(); ++i) {
        DailyGiftItem* item = items[i].Get();
        if (!item || !item->IsTarget())
            continue;
        // Position runs from 0 for the first day to 1 for the last: index 14 of 30 gives 14 / 29,
        // about 0.48. A single item would divide by zero, hence the size test.
        if (ScrollRectFixed* scroll = scrollRect.Get(); scroll && items.size() > 1)
            scroll->SetPosition({0.5f, 0}, {float(i) / float(items.size() - 1), 0});
        item->Ping();
        // Only the first target is shown and pinged.
        return;
    }
}

void BoardDailyGift::OnClose() {
    EffectManager::BoardHint(gameObject(), posHint.Get() ? posHint.Get() : MenuObject("DailyGift"));
}

bool BoardDailyGift::HasReward() const {
    for (const Handle<DailyGiftItem>& h : items)
        if (const DailyGiftItem* item = h.Get(); item && item->canClaim())
            return true;
    return false;
}

void BoardDailyGift::Game1() {
    OpenUrl(Link::urlEmberline());
}

void BoardDailyGift::Game2() {
    OpenUrl(Link::urlQuorra2());
}

void BoardDailyGift::Game3() {
    OpenUrl(Link::urlMarrowgate5());
}

} // namespace lw
