#pragma once
// A tab page of a board with tabs (the quest board): OnBegin runs each time
// the page is shown by its board.

namespace lw {

class ITab {
public:
    virtual ~ITab() = default;
    virtual void OnBegin() = 0;
};

} // namespace lw
