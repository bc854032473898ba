#pragma once
// The Captain's base track: stateRun loops on track 0 while his motor
// moves, stateIdle otherwise, set after every frame's updates.
// Frame loop only.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class Captain_Motor;

class CaptainAnimate final : public BaseAnimate {
public:
    std::string stateIdle = "idle";
    std::string stateRun = "run";

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<CaptainAnimate>& f) {
        f.Field("stateIdle", &CaptainAnimate::stateIdle).Field("stateRun", &CaptainAnimate::stateRun);
    }

private:
    Handle<Captain_Motor> m_motor;
};

} // namespace lw
