#pragma once
// The cannon shell: a ballistic arc (its ParabolMove) that bursts where it
// lands and hurts everything around the landing point. Fired by the turret
// tower, by enemies and by stage scripts; the golem's rock builds on it.
//
// Arming. A shooter sets damager, layerOpponent and, where it uses them,
// Range and stunData for every shell (a pooled shell keeps the last shot's
// values); explosive and TypeTargets are the template's.
//
// Fire(target) flies the arc that follows the target's own transform (not
// its Body centre) and lands on it; Fire(point) flies to a fixed point. The
// shell's +x follows the arc; both play "cannon". A missing target switches
// the shell off at once.
// OnCollision (on landing; virtual): every target within Range of the
// landing point (the area hit of the target finder, so the aimed enemy only
// when it is within Range plus half its box width) takes TakeDamage(shell,
// damager) and, when stunData is enabled, the stun; the pooled explosion
// shows at the shell's position with z lowered by 0.2; the shell switches
// off. Nobody there: the explosion all the same.
// droping: true while the shell falls (its mover's vertical velocity below
// 0), false while it rises and after landing; gimmicks that catch shells
// test it.
// Frame loop only; a shot allocates nothing once its pools are warm.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"
#include "towers/projectiles/StunData.h"

#include <string>
#include <vector>

namespace lw {

class Cannon : public Base_FindTarget {
public:
    // Template name of the explosion; empty for none.
    std::string explosive;
    Damager damager;
    float Range = 1;
    StunData stunData;
    Handle<ParabolMove> parabolMove;
    // The movement kinds it hurts; empty for every kind.
    std::vector<MovementType> TypeTargets{MovementType::road};

    float range() const override { return Range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override;
    float rangeExtent() const override { return 0; }

    bool droping() const;

    void Fire(GameObject* target);
    void Fire(Vector3 point);
    virtual void OnCollision();

    void Awake() override;

    static void Reflect(Fields<Cannon>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosive", &T::explosive)
            .Field("Range", &T::Range)
            .Field("TypeTargets", &T::TypeTargets)
            .Field("parabolMove", &T::parabolMove);
    }

protected:
    // The burst of OnCollision: the area hit, the explosion, the shell off.
    void Explode();
};

} // namespace lw
