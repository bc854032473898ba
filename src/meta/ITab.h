#pragma once
// A page of a tabbed board: OnBegin runs each time the page is shown.

namespace lw {

class ITab {
public:
    virtual ~ITab() = default;
    virtual void OnBegin() = 0;
};

} // namespace lw
