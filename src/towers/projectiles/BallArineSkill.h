#pragma once
// A hero's hypnosis ball: it flies straight (its PointerMove) to a point,
// under a range marker, and there hits and hypnotises everything within
// Range.
//
// Fire(point): a pooled marker of rangeSource at the point with z + 1,
// scaled to Range, and the ball scaled to Range; on arrival every valid
// target within Range (FindTargets on LayerOpponent) takes
// TakeDamage(taker or the ball, damager) and IHypnosis::Hypnosis(
// timeAction); the ball is hidden (z - 1000), the marker goes off and the
// ball 2 s later.
// Arming: taker, Range, timeAction, damager (and layerOpponent), set by the
// hero for each shot.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

#include <string>

namespace lw {

class BallArineSkill final : public Base_FindTarget, public ITaker {
public:
    // Template name of the range marker.
    std::string rangeSource;
    float Range = 0;
    float timeAction = 0;
    Damager damager;
    Handle<PointerMove> pointerMove;

    void Fire(Vector3 point);

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    float range() const override { return Range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<BallArineSkill>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("rangeSource", &BallArineSkill::rangeSource).Field("pointerMove", &BallArineSkill::pointerMove);
    }

private:
    void OnArrived();

    Handle<Component> m_taker;
    ObjectHandle m_marker;
};

} // namespace lw
