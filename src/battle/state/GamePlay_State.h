#pragma once
// The battle's time-scale flags. Their product is the game factor of
// TimeGame (which multiplies it with the ads factor into the engine's time
// scale), so everything that waits or moves in game time stops, slows or
// speeds up with them while real-time waits keep running.
//
// Contract
// - Instance is the running battle's state from its Awake until it is
//   destroyed; null outside a battle.
// - Every property setter stores its value and applies the product at once;
//   code that writes a field directly calls ApplyTimeScale itself.
// - The flags are independent: the product is always recomputed from all of
//   them, so clearing one never clears another and a speed chosen while
//   paused takes effect on resume.
// - Creation applies nothing (scene loading has set the scale to 1).
// - After Free the state never touches the time scale again.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class GamePlay_State final : public Component {
public:
    static GamePlay_State* Instance();

    bool isFree = false;
    bool isPickGun = false;
    bool isPauseGame = false;
    bool isShowGunIntroduce = false;
    bool isShowWatchVideoPushHealthy = false;
    // The player's speed choice, 1 or 2.
    float speedGame = 1;
    // A free extra factor for scripted slow-downs.
    float timeScaleMultiply = 1;
    bool isSlowMotion = false;
    bool isTutorial = false;

    bool IsPickGun() const { return isPickGun; }
    void SetIsPickGun(bool value);
    bool IsPauseGame() const { return isPauseGame; }
    void SetIsPauseGame(bool value);
    bool IsShowGunIntroduce() const { return isShowGunIntroduce; }
    void SetIsShowGunIntroduce(bool value);
    bool IsShowWatchVideoPushHealthy() const { return isShowWatchVideoPushHealthy; }
    void SetIsShowWatchVideoPushHealthy(bool value);
    bool IsSlowMotion() const { return isSlowMotion; }
    void SetIsSlowMotion(bool value);
    bool IsTutorial() const { return isTutorial; }
    void SetIsTutorial(bool value);
    float SpeedGame() const { return speedGame; }
    void SetSpeedGame(float value);
    float TimeScaleMultiply() const { return timeScaleMultiply; }
    void SetTimeScaleMultiply(float value);

    // The product of every factor (what ApplyTimeScale hands to TimeGame).
    float Product() const;
    void ApplyTimeScale();
    // Hands the time scale back (1) for good.
    void Free();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace lw
