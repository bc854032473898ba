#pragma once
// Flight in a straight line to a fixed point, one step per frame (the first
// in the calling frame), at speed × speedMultiply() units per second of game
// time, or of real time when unTimeScale is set.
//
// - SetPoint stops the running move (without its callback) and starts a new
//   one. Within 0.1 (x-y) of the point the move ends with currentSpeed 0 and
//   calls the callback; the object is not snapped onto the point.
// - Each step moves at most speed × frame time in 3D, landing exactly on the
//   point when closer, then reports OnMoveNext(x, y) before the object is
//   moved and progress(0-1) after. A speed of 0 holds the object and reports
//   nothing.
// - The move ends silently with Stop, or when the object is switched off or
//   destroyed.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class PointerMove final : public Component {
public:
    float speed = 1;
    // Read every frame; 1 when empty.
    std::function<float()> speedMultiply;
    bool unTimeScale = false;
    std::function<void(Vector2)> OnMoveNext;
    std::function<void(float)> progress;

    float currentSpeed() const { return m_currentSpeed; }
    void SetPoint(Vector3 point, std::function<void()> callback = {});
    void Stop();
    bool IsMoving() const { return IsRunning(m_move); }

    void OnDisable() override { m_currentSpeed = 0; }

    static void Reflect(Fields<PointerMove>& f) {
        f.Field("speed", &PointerMove::speed).Field("unTimeScale", &PointerMove::unTimeScale);
    }

private:
    Routine IEMove(Vector3 point, std::function<void()> callback);

    RoutineHandle m_move;
    float m_currentSpeed = 0;
};

} // namespace lw
