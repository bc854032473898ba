#pragma once
// The rain arrow: waits, then flies straight at `speed` to a fixed point,
// turned toward it once, and hits the best target there (ArrowPointerBase).
// The flight is stepped in Update (StraightFlight): a rain of twenty arrows
// starts no routine and, once its pool is warm, allocates nothing.

#include "towers/projectiles/ArrowPointerBase.h"
#include "towers/projectiles/StraightFlight.h"

namespace lw {

class ArrowPointerStraight final : public ArrowPointerBase {
public:
    float speed = 1;

    bool flying() const { return m_flight.flying; }

    void Update() override;
    void OnDisable() override;

    static void Reflect(Fields<ArrowPointerStraight>& f) {
        ReflectBase(f);
        f.Field("speed", &ArrowPointerStraight::speed);
    }

protected:
    void Fly(Vector3 point) override;

private:
    void StepFlight();

    StraightFlight m_flight;
    Vector3 m_goal{};
};

} // namespace lw
