#pragma once
// One skill of the Verman of map 5, used by his sequence in turns.

namespace lw {

class IVermanSkill {
public:
    virtual ~IVermanSkill() = default;
    // Looks for its target and, with one, starts the skill's animation;
    // whether it found one.
    virtual bool Action() = 0;
};

} // namespace lw
