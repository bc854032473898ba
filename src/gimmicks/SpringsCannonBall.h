#pragma once
// A spring on the map that catches the falling shells of cannon towers and
// bounces them on as bouncing bombs.
//
// Contract (while a collider stays in the spring's trigger)
// - Only a Cannon shell that is falling (droping) counts; a rising shell
//   passes on.
// - A pooled bouncing bomb (cannonBouncingSource) takes the shell's
//   TypeTargets, opponent layers and damager, and is thrown without a
//   second bounce to root + d (cos a, sin a, sin a), with a uniform in
//   [0, 360) degrees and d in [1.5, 2].
// - The pooled hitSource shows at the shell's position with z - 0.1,
//   "cannon_springs" plays and the shell switches off (it neither lands
//   nor bursts).
// - Event log: "springs_bounce" {"x", "y"}.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class SpringsCannonBall final : public Component {
public:
    static constexpr float kMinDistance = 1.5f;
    static constexpr float kMaxDistance = 2;

    // Template names of the bouncing bomb and of the hit effect.
    std::string cannonBouncingSource;
    std::string hitSource;
    ObjectHandle root;

    // How many shells it has caught.
    int caught() const { return m_caught; }

    void OnTriggerStay2D(Collider2D* other) override;

    static void Reflect(Fields<SpringsCannonBall>& f) {
        f.Field("cannonBouncingSource", &SpringsCannonBall::cannonBouncingSource)
            .Field("hitSource", &SpringsCannonBall::hitSource)
            .Field("root", &SpringsCannonBall::root);
    }

private:
    int m_caught = 0;
};

} // namespace lw
