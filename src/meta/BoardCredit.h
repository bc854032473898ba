#pragma once
// The credits board: static credits; opening and closing it do nothing.

#include "meta/MenuBoard.h"

namespace lw {

class BoardCredit final : public MenuBoard {
public:
};

} // namespace lw
