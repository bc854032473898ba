#pragma once
// The rate-on-store board: GoToStore opens the game's store page, closes
// the board and stores that the player rated (GameDatas::rateOnStore).

#include "meta/MenuBoard.h"

namespace lw {

class BoardRateStore final : public MenuBoard {
public:
    void GoToStore();
};

} // namespace lw
