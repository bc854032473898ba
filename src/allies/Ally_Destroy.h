#pragma once
// A fallen ally's death: at the knock-down the tracks are cleared and one of
// `stateDies` plays once on track 1 with one of `sounds`; the body lies for
// that animation's length + 3 s (+ 15 s more with delayMap1 on normal stage
// 1), then fades out at 1 alpha per second and is despawned.
//
// Contract
// - Empty `sounds` play nothing; empty `stateDies` play nothing and the body
//   lies for the 3 s alone.
// - The despawn (or the object being switched off, as a revival reusing it
//   does) ends the sequence; the despawn also clears the tracks and restores
//   alpha 1, so a reused object shows again.
// - Timed by the component's Update in scaled game time.

#include "battle/core/IAllyDestroy.h"
#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Base_Healthy;
class BaseAnimate;

class Ally_Destroy : public Component, public IObjectDestroy, public IAllyDestroy {
public:
    static constexpr float kLying = 3;
    static constexpr float kLyingMap1 = 15;

    std::vector<std::string> sounds;
    std::vector<std::string> stateDies;
    bool delayMap1 = false;
    Handle<Base_Healthy> base_Healthy;
    Handle<BaseAnimate> animate;

    void OnDestroyObject() override;
    bool dying() const override { return m_phase != Phase::none; }
    // Seconds the body lies before it fades, for a death animation of that length.
    float LyingTime(float animationLength) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { m_phase = Phase::none; }

    static void Reflect(Fields<Ally_Destroy>& f) {
        f.Field("sounds", &Ally_Destroy::sounds)
            .Field("stateDies", &Ally_Destroy::stateDies)
            .Field("delayMap1", &Ally_Destroy::delayMap1);
    }

private:
    enum class Phase { none, lying, fading };
    void OnKnockedDown();

    Phase m_phase = Phase::none;
    double m_until = 0;
    float m_alpha = 1;
};

} // namespace lw
