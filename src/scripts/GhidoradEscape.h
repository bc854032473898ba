#pragma once
// The decorative dragon of the stage-7 map: it idles until Escape() makes it
// fly away, and its object is switched off the moment the escape clip
// completes.
//
// Contract
// - Instance() is the scene's dragon from its Awake until it is destroyed.
// - At Start it plays stateIdle looping on the BaseAnimate among its
//   children (taken at Awake). Escape() plays stateEscape once.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class GhidoradEscape final : public Component {
public:
    static GhidoradEscape* Instance();

    std::string stateIdle = "idle";
    std::string stateEscape = "escape";

    void Escape();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<GhidoradEscape>& f) {
        f.Field("stateIdle", &GhidoradEscape::stateIdle).Field("stateEscape", &GhidoradEscape::stateEscape);
    }

private:
    Handle<BaseAnimate> m_animate;
    bool m_subscribed = false;
};

} // namespace lw
