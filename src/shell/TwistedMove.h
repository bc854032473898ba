#pragma once
// A ParabolMove flight to a target with a circling offset: the arc's Offset
// runs a circle of radius 0.5 at 400 degrees per second from (0, 0), and the
// object turns so that its up direction points at each next point.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <functional>

namespace lw {

class TwistedMove final : public Component {
public:
    Handle<ParabolMove> parabolMove;
    // Seconds since the last SetTarget (or since creation).
    float t = 0;

    void SetTarget(GameObject* target, std::function<void()> callback = {});

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<TwistedMove>&) {}
};

} // namespace lw
