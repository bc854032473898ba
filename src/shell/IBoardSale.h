#pragma once
// A timed sale board, as the menu's start sequence asks it: whether it may
// open by itself now, and opening it so (which books the pop).

namespace lw {

class IBoardSale {
public:
    virtual ~IBoardSale() = default;
    virtual bool CanPop() = 0;
    virtual void Pop() = 0;
};

} // namespace lw
