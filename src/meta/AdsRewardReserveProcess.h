#pragma once
// A counter of the reserve box with its bar: "{value}/{cap}" and a bar at
// value / cap × 0.85 + 0.15 (never shown empty).
//
// SetValue(current, max): while the counter is not active in the scene the
// value shows at once. Otherwise the running count stops; the old value
// shows, and after 1 s of real time the shown value moves towards `current`
// every frame by the larger of 1 and |current − old| / 20 (whole), until it
// is there: 0 to 1000 in steps of 50, 0 to 30 in steps of 1.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lw {

class AdsRewardReserveProcess final : public Component {
public:
    static constexpr float kPauseSeconds = 1.0f;

    Handle<Text> countText;
    Handle<Slider> bar;
    int32_t oldValue = 0;

    void SetValue(int current, int max);
    // The value shown now.
    int shown() const { return oldValue; }

    static void Reflect(Fields<AdsRewardReserveProcess>& f) {
        f.Field("countText", &AdsRewardReserveProcess::countText).Field("bar", &AdsRewardReserveProcess::bar);
    }

private:
    void Display(int value, int max);
    Routine IESetValue(int current, int max);
};

} // namespace lw
