#pragma once
// The game's time scale as the product of two factors, so that neither can
// undo the other: the game factor (battle speed and pause, scene loads) and
// the ads factor (0 while a rewarded ad is shown, 1 otherwise).
//
// Contract
// - After every change of either factor the engine's time scale equals
//   TimeScale() × TimeScaleAds().
// - Both factors start at 1 and outlive scenes. A negative factor is a
//   programmer error: it is logged and taken as 0.
// - Frame loop only.

namespace lw {

class TimeGame {
public:
    static float TimeScale();
    static void SetTimeScale(float value);
    static float TimeScaleAds();
    static void SetTimeScaleAds(float value);

    // Applies the product to the engine again (a fresh engine starts at 1).
    static void Reload();
};

} // namespace lw
