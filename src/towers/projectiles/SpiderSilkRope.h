#pragma once
// A hero's web strand (see SpiderSilkStrand.h for the flight and the hit):
// on arrival a target with ISpiderWeb is wrapped for timeRope seconds
// (ToSpiderWeb); it never stuns.
// Arming: taker, damager and timeRope, set by the hero for each shot.

#include "platform/Templates.h"
#include "towers/projectiles/SpiderSilkStrand.h"

namespace lw {

class SpiderSilkRope final : public SpiderSilkStrand {
public:
    float timeRope = 0;

    static void Reflect(Fields<SpiderSilkRope>& f) {
        f.Field("timeRope", &SpiderSilkRope::timeRope).Field("targetMove", &SpiderSilkRope::targetMove);
    }

protected:
    void Land(GameObject* target) override;
};

} // namespace lw
