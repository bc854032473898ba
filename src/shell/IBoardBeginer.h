#pragma once
// The beginner offer board: whether the offer is on now (its hero and tower
// still locked, the stage reached, its time not up).

namespace lw {

class IBoardBeginer {
public:
    virtual ~IBoardBeginer() = default;
    virtual bool Activate() = 0;
};

} // namespace lw
