#pragma once
// The language board: its children are ButtonLanguage controls, one per
// language. Opening and closing it do nothing.

#include "meta/MenuBoard.h"

namespace lw {

class BoardLanguage final : public MenuBoard {
public:
};

} // namespace lw
