#pragma once
// An enemy that silk can wrap in a web for a while. It lies with the battle
// core so that the silk shots, which know no enemy, can reach it.

namespace lw {

class ISpiderWeb {
public:
    virtual ~ISpiderWeb() = default;
    virtual void ToSpiderWeb(float time) = 0;
};

} // namespace lw
