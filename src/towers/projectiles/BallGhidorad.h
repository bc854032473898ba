#pragma once
// A boss's fire ball: thrown on an arc (its ParabolMove) to where its
// target stood at launch, it hits that target wherever it now is and
// leaves a burning node where it lands.
//
// Fire(target): no target (null or destroyed) switches it off; else it
// flies to the target's position at launch. On arrival the target takes
// TakeDamage(the ball, damager); the pooled effectSource shows at the ball
// with z - 0.1; a pooled BurnNode of burnNodeSource at the ball's position
// is armed with damagerBurn and layerTarget (its first check with that
// arming); the ball goes off.
// Arming: damager, damagerBurn and layerTarget, set by the boss.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <cstdint>
#include <string>

namespace lw {

class BallGhidorad final : public Component {
public:
    // Template names of the landing effect and of the burning node.
    std::string effectSource;
    std::string burnNodeSource;
    Damager damager;
    Damager damagerBurn;
    uint32_t layerTarget = 0;
    Handle<ParabolMove> parabolMove;

    void Fire(GameObject* target);

    void Awake() override;

    static void Reflect(Fields<BallGhidorad>& f) {
        f.Field("effectSource", &BallGhidorad::effectSource)
            .Field("burnNodeSource", &BallGhidorad::burnNodeSource)
            .Field("parabolMove", &BallGhidorad::parabolMove);
    }

private:
    void OnArrived();

    ObjectHandle m_target;
};

} // namespace lw
