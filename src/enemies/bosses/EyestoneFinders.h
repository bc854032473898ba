#pragma once
// The target finders of the Eyestone's parts: the acid launcher and the
// laser battery search every valid target within 20 of the map's origin
// (the whole battle view); a hand what lies within 1.5 of its palm
// (posAttack). Every movement kind, no margin; the opponent layer and the
// order are the template's.

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class EyestoneField_FindTarget : public Base_FindTarget {
public:
    static constexpr float kRange = 20;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return Vector3{}; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
};

class EyestoneAxit_FindTarget final : public EyestoneField_FindTarget {
public:
    static void Reflect(Fields<EyestoneAxit_FindTarget>& f) { ReflectBase(f); }
};

class EyestoneLaser_FindTarget final : public EyestoneField_FindTarget {
public:
    static void Reflect(Fields<EyestoneLaser_FindTarget>& f) { ReflectBase(f); }
};

class EyestoneHand_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 1.5f;

    ObjectHandle posAttack;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<EyestoneHand_FindTarget>& f) {
        ReflectBase(f);
        f.Field("posAttack", &EyestoneHand_FindTarget::posAttack);
    }
};

} // namespace lw
