#pragma once
// The attack component of the platform item's platform: an ally attack with
// nothing of its own. The platform has no motor, so it never walks to a
// target or home; with no reach and no melee hold in its template it takes
// no enemy and holds none, even the one the player taps as preferred.

#include "allies/Ally_Attack.h"
#include "platform/Templates.h"

namespace lw {

class Stuny_Attack final : public Ally_Attack {
public:
    static void Reflect(Fields<Stuny_Attack>& f) { ReflectBase(f); }
};

} // namespace lw
