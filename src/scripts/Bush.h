#pragma once
// The bush of the bear's stage: it idles, and shakes while the stage's
// lesson guides the hero out of it.
//
// Contract
// - Instance() is the battle's bush from its Awake until it is destroyed.
// - Shake() loops stateShake on track 1; Idle() loops stateIdle on track 1
//   (also done when it starts).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Bush final : public Component {
public:
    std::string stateIdle = "idle";
    std::string stateShake = "shake";

    static Bush* Instance();

    void Shake();
    void Idle();

    void Awake() override;
    void Start() override { Idle(); }
    void OnDestroy() override;

    static void Reflect(Fields<Bush>& f) {
        f.Field("stateIdle", &Bush::stateIdle).Field("stateShake", &Bush::stateShake);
    }

private:
    Handle<BaseAnimate> m_animate;
};

} // namespace lw
