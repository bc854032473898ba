#pragma once
// The tutorial dragon's walking look: every frame it names the skeleton's
// base loop from the speed of the dragon's mover (the Ghidorad_Motor of a
// parent object, taken at Awake): stateRun while it walks forward,
// stateIdle while it stands, stateRunBack while it walks backwards. A
// dragon whose routines play their own clips on track 0 does without it.
// Frame loop only.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class Ghidorad_Motor;

class GhidoradAnimate final : public BaseAnimate {
public:
    std::string stateIdle = "idle";
    std::string stateRun = "run";
    std::string stateRunBack = "runBack";

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<GhidoradAnimate>& f) {
        f.Field("stateIdle", &GhidoradAnimate::stateIdle)
            .Field("stateRun", &GhidoradAnimate::stateRun)
            .Field("stateRunBack", &GhidoradAnimate::stateRunBack);
    }

private:
    Handle<Ghidorad_Motor> m_motor;
};

} // namespace lw
