#pragma once
// The acid pool left by a boss's acid ball or thrown by a hero: every
// valid target within Range takes TakeDamage(the pool, damager) once a
// second while its time lasts.
//
// Action(time): while the time left is above 0 an area hit (FindTargets on
// layerOpponent, TypeTargets), 1 s off the time, then 1 s of game time;
// then the pool goes off. 5 s hit at 0, 1, 2, 3 and 4 s; 4.5 s too.
// Arming: damager, layerOpponent and TypeTargets, set by its user.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Axit final : public Base_FindTarget {
public:
    static constexpr float kTick = 1;

    std::vector<MovementType> TypeTargets;
    Damager damager;
    float Range = 0.5f;

    void Action(float time);

    float range() const override { return Range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<Axit>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("TypeTargets", &Axit::TypeTargets).Field("Range", &Axit::Range);
    }

private:
    Routine IEAction(float time);
};

} // namespace lw
