#pragma once
// The remove-ads offer.
//
// - TakeOffer (its buy button): the purchase "removeAds" through the
//   purchase manager, under the busy overlay. On success the purchase's
//   grant has set GameDatas::removeAdsForever (from then on no
//   interstitials, and rewarded videos pay at once); the board closes and
//   shows the notice "notice_unlockRemoveAdsForever". Any other answer
//   changes nothing. A tap while a purchase is under way is ignored.
// - OnClose flies a hint marker from the board to `posHint` (the menu
//   button that reopens it); without one set, to the menu's remove-ads
//   button (BoardRemoveAdsActivate) when it is shown.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class BoardRemoveAds final : public MenuBoard {
public:
    static constexpr const char* kProduct = "removeAds";

    ObjectHandle posHint;

    void OnClose() override;
    void TakeOffer();
    bool buying() const { return m_buying; }

    static void Reflect(Fields<BoardRemoveAds>& f) { f.Field("posHint", &BoardRemoveAds::posHint); }

private:
    bool m_buying = false;
};

} // namespace lw
