#pragma once
// A shake trigger on an effect or a unit: each time it is switched on it
// waits timeDelay seconds of game time, then shakes the battle camera for
// timeVibrate seconds at sentensity.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Vibrator final : public Component {
public:
    float timeDelay = 0;
    float timeVibrate = 0.2f;
    float sentensity = 0.1f;

    void OnEnable() override;

    static void Reflect(Fields<Vibrator>& f) {
        f.Field("timeDelay", &Vibrator::timeDelay)
            .Field("timeVibrate", &Vibrator::timeVibrate)
            .Field("sentensity", &Vibrator::sentensity);
    }

private:
    Routine IEAction();
};

} // namespace lw
