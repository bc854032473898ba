#pragma once
// A boss's acid ball: it flies straight (its PointerMove) to a point and
// leaves an acid pool there.
//
// Fire(point): shows ballObj and flies to the point. On arrival a pooled
// pool of axitSource at the ball's position takes the ball's damager and
// layerOpponent with no movement filter and runs for timeAxit s
// (Axit::Action); ballObj is hidden and the ball goes off 2 s later.
// Arming: layerOpponent, damager and timeAxit, set by the boss.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

#include <cstdint>
#include <string>

namespace lw {

class AxitBall final : public Component {
public:
    static constexpr float kOffTime = 2;

    ObjectHandle ballObj;
    // Template name of the pool.
    std::string axitSource;
    uint32_t layerOpponent = 0;
    float timeAxit = 0;
    Damager damager;
    Handle<PointerMove> pointerMove;

    void Fire(Vector3 point);

    void Awake() override;

    static void Reflect(Fields<AxitBall>& f) {
        f.Field("ballObj", &AxitBall::ballObj)
            .Field("axitSource", &AxitBall::axitSource)
            .Field("pointerMove", &AxitBall::pointerMove);
    }

private:
    void OnArrived();
};

} // namespace lw
