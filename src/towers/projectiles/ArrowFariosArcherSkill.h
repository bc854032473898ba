#pragma once
// The hero's skill arrow: it starts one unit out toward its aim with a
// launch flash, then either homes on a target (its TargetMove) and hits it,
// or flies straight to a point (its PointerMove) and hits nothing.
//
// - InitTo(point): moves the arrow one unit from where it is toward the
//   point (onto the point when it is at most one unit away), shows a pooled
//   effectFire there turned with its +x toward the point, and turns the
//   arrow's +x toward the point.
// - Fire(target): aims at the target's Body centre (the target without
//   one), InitTo that position, homes on it; on arrival TakeDamage(taker or
//   the arrow, damager) on the target, onDamaged(target) when set (it is
//   kept for later shots), then DestroyArrow(). A missing target switches
//   the arrow off.
// - Fire(point): InitTo(point) and straight to the point, then
//   DestroyArrow(); no damage.
// - DestroyArrow(): a pooled effectCollision at the arrow (z - 0.1), and the
//   arrow switches off.
// The shooter sets damager, onDamaged and taker for each shot.

#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"
#include "shell/TargetMove.h"

#include <string>

namespace lw {

class ArrowFariosArcherSkill final : public Component, public ITaker {
public:
    // Template names of the launch flash and the end effect; empty for none.
    std::string effectFire;
    std::string effectCollision;
    Handle<TargetMove> targetMove;
    Handle<PointerMove> pointerMove;
    Damager damager;
    Damager::Callback onDamaged;

    void Fire(GameObject* target);
    void Fire(Vector3 point);
    void InitTo(Vector3 point);
    void DestroyArrow();

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    // Finds the movers on the same object when the template leaves them unset.
    void Awake() override;

    static void Reflect(Fields<ArrowFariosArcherSkill>& f) {
        f.Field("effectFire", &ArrowFariosArcherSkill::effectFire)
            .Field("effectCollision", &ArrowFariosArcherSkill::effectCollision)
            .Field("targetMove", &ArrowFariosArcherSkill::targetMove)
            .Field("pointerMove", &ArrowFariosArcherSkill::pointerMove);
    }

private:
    void OnTargetReached();

    Handle<Component> m_taker;
    ObjectHandle m_target;
};

} // namespace lw
