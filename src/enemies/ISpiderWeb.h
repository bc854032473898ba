#pragma once
// An enemy that silk can wrap in a web for a while.

namespace lw {

class ISpiderWeb {
public:
    virtual ~ISpiderWeb() = default;
    virtual void ToSpiderWeb(float time) = 0;
};

} // namespace lw
