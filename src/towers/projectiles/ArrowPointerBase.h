#pragma once
// The shared part of the arrows shot at a point (the archers' volley and
// rain): they wait, fly to the point with their subclass's mover and hit
// the best target found within 0.2 of where they land.
//
// Fire(point, delay)
// - Hides `body` and waits `delay` seconds of game time; a delay of 0 still
//   waits one frame. The wait is counted in Update, so a shot allocates
//   nothing; switching the object off ends the wait and the flight.
// - Then shows `body` and the normal look, starts the flight (Fly) and
//   plays "arrow".
// - On arrival: FindTarget() around its own position with range 0.2 (plus
//   the target's half box width, as every reach). A target found takes
//   TakeDamage(the arrow, damager) and the arrow switches off at once; with
//   none it shows its broken look and switches off 2 s later.
// Arming: the shooter sets layerOpponent and damager for each shot (the
// pooled arrow keeps those of its last one).

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class ArrowPointerBase : public Base_FindTarget {
public:
    static constexpr float kRange = 0.2f;
    static constexpr float kBrokenTime = 2;

    ObjectHandle normalObj;
    ObjectHandle brokenObj;
    ObjectHandle body;
    Damager damager;

    void Fire(Vector3 point, float delay);
    void Broken(bool value);
    // True from Fire until the flight starts.
    bool waiting() const { return m_waiting; }

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Update() override;
    void OnDisable() override { m_waiting = false; }

    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("normalObj", &T::normalObj).Field("brokenObj", &T::brokenObj).Field("body", &T::body);
    }

protected:
    // Starts the flight to the point; the mover calls OnArrived on landing.
    virtual void Fly(Vector3 point) = 0;
    void OnArrived();

private:
    void SetBody(bool visible);

    Vector3 m_point{};
    double m_until = 0;
    uint64_t m_frameFired = 0;
    bool m_waiting = false;
};

} // namespace lw
