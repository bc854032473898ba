#pragma once
// The flight of one reward icon, in real time: along a Bezier curve from
// where it is through a middle point to where the target is when it starts
// (one sampled point per frame, fading in from alpha 0.5), then straight at
// the target's current place at 5 x its speed until it is there; it then
// runs onEnd and switches itself off. An icon switched off before it
// arrives runs onCut instead.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"

#include <functional>

namespace lw {

class EffectMove final : public Component {
public:
    std::function<void()> onEnd;
    std::function<void()> onCut;

    void Move(Vector3 positionMediate, GameObject* end, float speed);
    bool IsFlying() const { return m_flying; }
    void OnDisable() override;

private:
    Routine IEMove(Vector3 positionMediate, ObjectHandle end, float speed);

    bool m_flying = false;
};

} // namespace lw
