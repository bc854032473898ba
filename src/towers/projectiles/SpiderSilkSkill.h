#pragma once
// A hero's web ball: it flies to a point and wraps everything within Range
// of where it lands, hurting through the hit-range status only.
//
// Fire(point): the ball turns its +x toward the point, shows p1 (the look in
// flight), hides p2 and flies there (its PointerMove). On arrival it hides p1
// and shows p2; every valid target within Range of it (FindTargets) gets
// IHitRange::HitRange(damage, timeRope) when it has IHitRange and
// ISpiderWeb::ToSpiderWeb(timeRope) when it has ISpiderWeb. There is no
// direct hit: an object without IHitRange takes no damage from it. Then its
// z is raised by 5, its rotation reset, and it switches off 3 s later.
// Arming: Range, damage and timeRope, set by the hero for each throw
// (layerOpponent is the template's).

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

namespace lw {

class SpiderSilkSkill final : public Base_FindTarget {
public:
    static constexpr float kLandedDepth = 5;
    static constexpr float kOffTime = 3;

    ObjectHandle p1;
    ObjectHandle p2;
    float Range = 0;
    float damage = 0;
    float timeRope = 0;
    Handle<PointerMove> pointerMove;

    void Fire(Vector3 point);

    float range() const override { return Range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<SpiderSilkSkill>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("p1", &SpiderSilkSkill::p1)
            .Field("p2", &SpiderSilkSkill::p2)
            .Field("Range", &SpiderSilkSkill::Range)
            .Field("damage", &SpiderSilkSkill::damage)
            .Field("timeRope", &SpiderSilkSkill::timeRope)
            .Field("pointerMove", &SpiderSilkSkill::pointerMove);
    }

private:
    void OnArrived();
};

} // namespace lw
