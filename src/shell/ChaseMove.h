#pragma once
// Homing flight: forward along the object's up direction at speedMove
// units per second of game time (z kept equal to y), turning toward the
// target once timeDelayRotate seconds have passed.
//
// Every frame while isMove:
// - the target's position is remembered while the target exists; after it
//   is gone the flight goes on toward the last position;
// - with a condition that returns false, onFail is called (every such
//   frame) and nothing moves nor counts;
// - after the delay: within 0.1 of the target position onSuccess ends the
//   flight; within 0.5 the object turns onto it at once; farther it turns by
//   at most the turning rate (speedRotate at Move, growing by 50 degrees per
//   second every second);
// - after 5 s of flight onTimeOut (if set) is called and the flight ends.
// The flight clock `t` starts at the first Move and is reset only when the
// object is switched off.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class ChaseMove final : public Component {
public:
    static constexpr float kTimeOut = 5;

    float speedMove = 1;
    float speedRotate = 90;
    float timeDelayRotate = 0;
    ObjectHandle target;
    std::function<void()> onSuccess;
    std::function<void()> onFail;
    std::function<void()> onTimeOut;
    std::function<bool()> condition;
    float t = 0;
    float sRotate = 0;
    bool isMove = false;
    Vector3 posTarget{};

    void Move();

    void Update() override;
    void OnDisable() override { t = 0; }

    static void Reflect(Fields<ChaseMove>& f) {
        f.Field("speedMove", &ChaseMove::speedMove)
            .Field("speedRotate", &ChaseMove::speedRotate)
            .Field("timeDelayRotate", &ChaseMove::timeDelayRotate);
    }
};

} // namespace lw
