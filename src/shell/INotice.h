#pragma once
// The interface of red-dot sources: whether a screen has something for its
// menu button's badge.

namespace lw {

class INotice {
public:
    virtual ~INotice() = default;
    virtual bool NoticeActivate() = 0;
};

} // namespace lw
