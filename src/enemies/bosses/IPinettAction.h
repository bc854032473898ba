#pragma once
// One of Pinett's attacks: Attack starts it and returns the handle of its
// routine (on the attack's own component), so the caller can wait for its
// end. actionName is what the battle log calls it.

#include "platform/Routine.h"

#include <string_view>

namespace lw {

class IPinettAction {
public:
    virtual ~IPinettAction() = default;
    virtual RoutineHandle Attack() = 0;
    virtual std::string_view actionName() const = 0;
};

} // namespace lw
