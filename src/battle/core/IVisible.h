#pragma once
// A unit that can be hidden from targeting and from hit point loss (not yet
// active, flying, transforming, shielded by another part). A unit any of
// whose IVisible components reports false is skipped by every target finder
// and loses no hp from hits.

namespace lw {

class IVisible {
public:
    virtual ~IVisible() = default;
    virtual bool IsVisible() const = 0;
};

} // namespace lw
