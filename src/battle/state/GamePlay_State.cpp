/*
 * Turns a battle's independent flags and factors into one time scale. The setters store their
 * field and call ApplyTimeScale, which hands the fresh product to TimeGame. Once Free has run,
 * they still store but no longer reach TimeGame.
 */
#include "battle/state/GamePlay_State.h"

#include "platform/SceneInstance.h"
#include "shell/TimeGame.h"

namespace lw {

GamePlay_State* GamePlay_State::Instance() {
    return SceneInstance<GamePlay_State>::Get();
}

void GamePlay_State::Awake() {
    SceneInstance<GamePlay_State>::Set(this);
}

void GamePlay_State::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_State>::Clear(this);
}

void GamePlay_State::SetIsPickGun(bool value) {
    isPickGun = value;
    ApplyTimeScale();
}

void GamePlay_State::SetIsPauseGame(bool value) {
    isPauseGame = value;
    ApplyTimeScale();
}

void GamePlay_State::SetIsShowGunIntroduce(bool value) {
    isShowGunIntroduce = value;
    ApplyTimeScale();
}

void GamePlay_State::SetIsShowWatchVideoPushHealthy(bool value) {
    isShowWatchVideoPushHealthy = value;
    ApplyTimeScale();
}

void GamePlay_State::SetIsSlowMotion(bool value) {
    isSlowMotion = value;
    ApplyTimeScale();
}

void GamePlay_State::SetIsTutorial(bool value) {
    isTutorial = value;
    ApplyTimeScale();
}

void GamePlay_State::SetSpeedGame(float value) {
    speedGame = value;
    ApplyTimeScale();
}

void GamePlay_State::SetTimeScaleMultiply(float value) {
    timeScaleMultiply = value;
    ApplyTimeScale();
}

// Speed 2 while picking a gun gives 0.6, and slow motion on top gives 0.12; any zero factor stops
// game time whatever the others are. Multiplying afresh is what makes resuming work, as a factor
// of 0 could not be divided out again.
float GamePlay_State::Product() const {
    float p = timeScaleMultiply * speedGame;
    p *= isPickGun ? 0.3f : 1.0f;
    p *= isPauseGame ? 0.0f : 1.0f;
    p *= isShowGunIntroduce ? 0.0f : 1.0f;
    p *= isSlowMotion ? 0.2f : 1.0f;
    p *= isTutorial ? 0.0f : 1.0f;
    p *= isShowWatchVideoPushHealthy ? 0.0f : 1.0f;
    return p;
}

void GamePlay_State::ApplyTimeScale() {
    if (isFree)
        return;
    TimeGame::SetTimeScale(Product());
}

// Sets the scale directly because ApplyTimeScale returns early once isFree is set; a pause flag
// still on at this point no longer holds time.
void GamePlay_State::Free() {
    isFree = true;
    TimeGame::SetTimeScale(1);
}

} // namespace lw
