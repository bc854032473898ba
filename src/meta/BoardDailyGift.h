#pragma once
// The daily gift calendar: 30 days (DailyGiftItem, in day order), one gift
// claimable per local calendar day, in order, day 1 again after day 30.
//
// - OnBegin glides the calendar to the day to claim next and pings its gift
//   (a hero gift plays its hero's voice). A stored day outside 1 to 30 is
//   logged and read as the nearest end.
// - HasReward / NoticeActivate (the red dot, and the menu-start step that
//   opens the board): some day can be claimed.
// - Game1, Game2, Game3: the store pages of the studio's other games.
// - OnClose flies a hint marker to `posHint`, or without one to the menu's
//   daily gift button.
// Frame loop only.

#include "meta/DailyGiftItem.h"
#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/INotice.h"
#include "shell/ScrollRectFixed.h"

#include <vector>

namespace lw {

class BoardDailyGift final : public MenuBoard, public INotice {
public:
    Handle<ScrollRectFixed> scrollRect;
    std::vector<Handle<DailyGiftItem>> items;
    ObjectHandle posHint;

    void OnBegin() override;
    void OnClose() override;
    bool HasReward() const;
    bool NoticeActivate() override { return HasReward(); }
    void Game1();
    void Game2();
    void Game3();

    static void Reflect(Fields<BoardDailyGift>& f) {
        f.Field("scrollRect", &BoardDailyGift::scrollRect)
            .Field("items", &BoardDailyGift::items)
            .Field("posHint", &BoardDailyGift::posHint);
    }
};

} // namespace lw
