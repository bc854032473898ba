#pragma once
// The arc rocket of a hero's attack and of the skill rocket's split: an arc
// (its ParabolMove) to a target or a point, a burst of radius Range, and at
// most one bounce to a second target.
//
// Arming: damager, taker, Range, TypeTargets, layerOpponent and
// bounceTarget (or none) for every shot.
// Fire(target) flies the arc that follows the target's own transform;
// Fire(point) to a fixed point; the rocket's +y follows the arc.
// OnCollision (on landing): every target within Range takes
// TakeDamage(the rocket itself, damager) (the kill handler finds the
// shooter through ITaker); when bounceTarget still exists, a pooled rocket
// of cannonSource leaves from here with the same damager, taker, Range,
// TypeTargets and opponent layers and no bounceTarget, fired at it (a
// bounce target that died meanwhile still receives it); DestroyRocket.
// DestroyRocket: the pooled burst at the rocket with z lowered by 0.1; the
// rocket moves 1000 back in z and switches off 2 s later.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <string>
#include <vector>

namespace lw {

class RocketTwisted final : public Base_FindTarget, public ITaker {
public:
    std::string efxSource;
    std::string cannonSource;
    Damager damager;
    float Range = 1;
    std::vector<MovementType> TypeTargets;
    ObjectHandle bounceTarget;
    Handle<ParabolMove> parabolMove;

    float range() const override { return Range; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }
    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    void Fire(GameObject* target);
    void Fire(Vector3 point);
    void OnCollision();
    void DestroyRocket();

    void Awake() override;

    static void Reflect(Fields<RocketTwisted>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("efxSource", &RocketTwisted::efxSource)
            .Field("cannonSource", &RocketTwisted::cannonSource)
            .Field("Range", &RocketTwisted::Range)
            .Field("TypeTargets", &RocketTwisted::TypeTargets)
            .Field("parabolMove", &RocketTwisted::parabolMove);
    }

private:
    void Bounce(GameObject* next);

    Handle<Component> m_taker;
};

} // namespace lw
