#pragma once
// The initialisation hook of popups: InitPopup is called once when the
// scene's PopupManager starts, on every popup object and every descendant
// that carries this interface, shown or hidden.

namespace lw {

class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void InitPopup() = 0;
};

} // namespace lw
