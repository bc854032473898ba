#pragma once
// The target finders of Ghidorad2's skills: the fire blow searches the whole
// view (20 around the map's origin), the fire ghost 20 around the dragon,
// the smash 3 around the dragon and the tail 2 around its `tail` point.
// Every movement kind, no margin; the opponent layer and the order are the
// template's.

#include "battle/core/Base_FindTarget.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace lw {

class Ghidorad2_BlowFireAction_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 20;
    float range() const override { return kRange; }
    Vector3 posCheck() const override { return Vector3{}; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    static void Reflect(Fields<Ghidorad2_BlowFireAction_FindTarget>& f) { ReflectBase(f); }
};

class Ghidorad2_FireGhostAction_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 20;
    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    static void Reflect(Fields<Ghidorad2_FireGhostAction_FindTarget>& f) { ReflectBase(f); }
};

class Ghidorad2_SmashAction_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 3;
    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    static void Reflect(Fields<Ghidorad2_SmashAction_FindTarget>& f) { ReflectBase(f); }
};

class Ghidorad2_TailAction_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 2;
    ObjectHandle tail;
    float range() const override { return kRange; }
    Vector3 posCheck() const override {
        const GameObject* t = tail.Get();
        return t ? t->transform().position() : transform().position();
    }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    static void Reflect(Fields<Ghidorad2_TailAction_FindTarget>& f) {
        ReflectBase(f);
        f.Field("tail", &Ghidorad2_TailAction_FindTarget::tail);
    }
};

} // namespace lw
