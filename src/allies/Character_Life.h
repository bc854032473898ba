#pragma once
// The limited lifetime of a summoned unit: timeLife seconds after its
// spawn, a unit still alive has its hp set to 0 without a knock-down (its
// death sequence does not run), lets go of its target, plays
// `stateDisappear` once on track 2 and is despawned when that ends. One that
// died earlier is left to its own death handling. The end is logged as an
// expiry (AllyEvents). `lifeBar`, when set, shows
// the time left.
//
// Timed by the component's Update in scaled game time.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;

class Character_Life : public Component, public IObjectInit {
public:
    std::string stateDisappear;
    Handle<Image> lifeBar;
    float timeLife = 20;
    Handle<Base_Healthy> base_Healthy;
    Handle<BaseAnimate> animate;

    void Init() override;
    float timeLeft() const { return m_left; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { m_phase = Phase::none; }

    static void Reflect(Fields<Character_Life>& f) {
        f.Field("stateDisappear", &Character_Life::stateDisappear)
            .Field("lifeBar", &Character_Life::lifeBar)
            .Field("timeLife", &Character_Life::timeLife);
    }

private:
    enum class Phase { none, living, disappearing };
    Phase m_phase = Phase::none;
    float m_left = 0;
};

} // namespace lw
