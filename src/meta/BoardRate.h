#pragma once
// The rate-us board.
//
// - OnBegin: SetStar(0), so it opens with no star chosen and OK hidden.
// - SetStar(star): keeps `star` (clamped to 0..the number of stars); star
//   object i is shown for i < star; `buttonOK` is shown while star > 0.
// - Rate (OK): closes the board; with fewer than 4 stars opens
//   "BoardFeedback"; with 4 or 5 stores that the player rated
//   (GameDatas::rateOnStore) and opens the game's store page.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class BoardRate final : public MenuBoard {
public:
    static constexpr int kStoreStars = 4;

    std::vector<ObjectHandle> starObjs;
    ObjectHandle buttonOK;
    int32_t star = 0;

    void OnBegin() override { SetStar(0); }
    void SetStar(int value);
    void Rate();

    static void Reflect(Fields<BoardRate>& f) {
        f.Field("starObjs", &BoardRate::starObjs).Field("buttonOK", &BoardRate::buttonOK);
    }
};

} // namespace lw
