#pragma once
// The skill of a branch level object: started each time that branch level
// becomes the tower's active level.

namespace lw {

class ITowerAction {
public:
    virtual ~ITowerAction() = default;
    virtual void Action() = 0;
};

} // namespace lw
