#pragma once
// One day of the daily gift calendar. Its day is its place among its
// siblings + 1; its gift is the content gift `giftName` with `giftCount`.
//
// - canClaim: the day is the stored day to claim next and the stored claim
//   time is not later than the local now.
// - Setup (when enabled and at every DayClaimDailyGiftChanged): the gift in
//   `giftPreview`, "{day} {n}" in `dayText`, `buttonClaim` and
//   `effectClaimObj` while claimable (the item then at scale 1.2),
//   `claimedObj` for the days before the stored one. The day to claim next,
//   while its time is ahead, counts down in `timeText` (the clock read once,
//   then its own seconds, 1 s per 1 s of scaled time) and posts
//   DayClaimDailyGiftChanged when it gets there; other days show no time.
// - Claim checks canClaim when it grants: then the next claim time (the
//   next local midnight) and the next day (1 after 30) are stored, then the
//   gift is used (source "daily_gift") in the same store commit, flying
//   gems and crystals to their counters. A claim that is not due grants
//   nothing.
// Frame loop only.

#include "data/Gift.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GiftPreview.h"

#include <memory>
#include <string>

namespace lw {

class DailyGiftItem final : public Component {
public:
    static constexpr int kDays = 30;

    std::string giftName;
    int32_t giftCount = 1;
    Handle<Text> dayText;
    Handle<Text> timeText;
    ObjectHandle claimedObj;
    ObjectHandle buttonClaim;
    ObjectHandle effectClaimObj;
    Handle<GiftPreview> giftPreview;

    // The stored day to claim next, read within 1 to 30 (a stored day
    // outside, from a damaged store, counts as the nearest end).
    static int StoredDay();
    int day() const;
    bool canClaim() const;
    bool IsTarget() const;
    // The day's counted gift; null (logged) for an unknown gift name.
    std::unique_ptr<Gift> GetGift() const;

    void Setup();
    void Claim();
    void Ping();

    void Start() override;
    void OnEnable() override { Setup(); }

    static void Reflect(Fields<DailyGiftItem>& f) {
        f.Field("giftName", &DailyGiftItem::giftName)
            .Field("giftCount", &DailyGiftItem::giftCount)
            .Field("dayText", &DailyGiftItem::dayText)
            .Field("timeText", &DailyGiftItem::timeText)
            .Field("claimedObj", &DailyGiftItem::claimedObj)
            .Field("buttonClaim", &DailyGiftItem::buttonClaim)
            .Field("effectClaimObj", &DailyGiftItem::effectClaimObj)
            .Field("giftPreview", &DailyGiftItem::giftPreview);
    }

private:
    Routine IECountTime();
    RoutineHandle m_countdown{};
};

} // namespace lw
