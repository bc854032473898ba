#pragma once
// A finder whose search centre is a point the template names: every
// acceptable target within Range of posAttack (the finder's own object
// when unset or gone), of every movement kind, without a margin. Its
// opponent layer and sort order come from the template; Range from the
// template or from its owner before a search.

#include "battle/core/Base_FindTarget.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class PointFindTarget : public Base_FindTarget {
public:
    float Range = 0;
    ObjectHandle posAttack;

    float range() const override { return Range; }
    Vector3 posCheck() const override {
        const GameObject* at = posAttack.Get();
        return at ? at->transform().position() : transform().position();
    }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    template <class T> static void ReflectPoint(Fields<T>& f) {
        ReflectBase(f);
        f.Field("Range", &T::Range).Field("posAttack", &T::posAttack);
    }
};

} // namespace lw
