#pragma once
// Orman's shell catcher, on a trigger collider of the Orman object: every
// physics step in which a falling cannon shell (Cannon::droping) stays in
// the trigger, a pooled copy of the template `iceSource` takes its place
// and drops (IceCannonBall::Drop) to the ground point under it, (x, z, z):
// a shell's depth follows the ground line of its arc. The shell is switched
// off: it neither bursts nor hurts. Rising shells pass unchanged.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class Orman_DeactiveCannonBall : public Component {
public:
    std::string iceSource = "IceCannonBall_enemy";

    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerEnter2D(Collider2D* other) override { OnTriggerStay2D(other); }

    static void Reflect(Fields<Orman_DeactiveCannonBall>& f) {
        f.Field("iceSource", &Orman_DeactiveCannonBall::iceSource);
    }
};

} // namespace lw
