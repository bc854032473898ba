#pragma once
// The promotion board: whether any of its sale offers is on now.

namespace lw {

class IBoardPromotion {
public:
    virtual ~IBoardPromotion() = default;
    virtual bool HasSale() = 0;
};

} // namespace lw
