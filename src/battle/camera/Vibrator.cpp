/*
 * Starts a coroutine at each enabling that waits, then asks Camera_Vibrate for a shake.
 */
#include "battle/camera/Vibrator.h"

#include "battle/camera/Camera_Vibrate.h"

namespace lw {

void Vibrator::OnEnable() {
    StartCoroutine(IEAction());
}

Routine Vibrator::IEAction() {
    co_await WaitForSeconds{timeDelay};
    Camera_Vibrate::Vibrate(timeVibrate, sentensity);
}

} // namespace lw
