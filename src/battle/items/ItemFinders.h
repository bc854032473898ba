#pragma once
// The target finders of the battle items: every kind of enemy on their
// opponent layer within a fixed reach, no reach extent. The boxes measure
// from their own position, the magic hand from the world origin (the whole
// map).

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class ItemFindTarget : public Base_FindTarget {
public:
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }
    Vector3 posCheck() const override;
};

class ItemDynamicBox_FindTarget final : public ItemFindTarget {
public:
    float range() const override { return 2; }
    static void Reflect(Fields<ItemDynamicBox_FindTarget>& f) { Base_FindTarget::ReflectBase(f); }
};

class ItemEnergyBox_FindTarget final : public ItemFindTarget {
public:
    float range() const override { return 3; }
    static void Reflect(Fields<ItemEnergyBox_FindTarget>& f) { Base_FindTarget::ReflectBase(f); }
};

class ItemMagicHand_FindTarget final : public ItemFindTarget {
public:
    float range() const override { return 30; }
    Vector3 posCheck() const override { return {0, 0, 0}; }
    static void Reflect(Fields<ItemMagicHand_FindTarget>& f) { Base_FindTarget::ReflectBase(f); }
};

} // namespace lw
