/*
 * Keeps the two factors apart and sends their product to the engine after each set. With game
 * factor 2, an ads factor of 0 stops time, and setting it back to 1 restores 2.
 */
#include "shell/TimeGame.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace lw {
namespace {

float g_timeScale = 1;
float g_timeScaleAds = 1;

float CheckedFactor(float value) {
    // NaN fails the comparison as well.
    return LW_CHECK(value >= 0) ? value : 0.0f;
}

} // namespace

float TimeGame::TimeScale() {
    return g_timeScale;
}

void TimeGame::SetTimeScale(float value) {
    g_timeScale = CheckedFactor(value);
    Reload();
}

float TimeGame::TimeScaleAds() {
    return g_timeScaleAds;
}

void TimeGame::SetTimeScaleAds(float value) {
    g_timeScaleAds = CheckedFactor(value);
    Reload();
}

void TimeGame::Reload() {
    Time::SetTimeScale(g_timeScale * g_timeScaleAds);
}

} // namespace lw
