#pragma once
// A hero's stunning silk strand (see SpiderSilkStrand.h for the flight and
// the hit): on arrival, when stunData is enabled, the target is stunned
// (IStun) for stunData.time.
// Arming: taker, damager and stunData, set by the hero for each shot.

#include "platform/Templates.h"
#include "towers/projectiles/SpiderSilkStrand.h"
#include "towers/projectiles/StunData.h"

namespace lw {

class SpiderSilk final : public SpiderSilkStrand {
public:
    StunData stunData;

    static void Reflect(Fields<SpiderSilk>& f) { f.Field("targetMove", &SpiderSilk::targetMove); }

protected:
    void Land(GameObject* target) override;
};

} // namespace lw
