#pragma once
// One of Pinett's attacks: Attack starts it and returns the handle of its
// routine (on the attack's own component), so the caller can wait for its
// end.

#include "platform/Routine.h"

namespace lw {

class IPinettAction {
public:
    virtual ~IPinettAction() = default;
    virtual RoutineHandle Attack() = 0;
};

} // namespace lw
