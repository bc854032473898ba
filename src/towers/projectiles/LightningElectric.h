#pragma once
// The chain lightning: a strike (the Lightning on the same object) that
// jumps from each struck target to the next one nearby, fired by the
// electric tower and, with its own numbers, by a hero's attack.
//
// Arming. The pooled chain keeps every field of its last chain: a shooter
// sets layerOpponent, TypeTargets (empty for every kind), damager,
// electricShockData, stunData and taker for each chain (Range and
// typeFindTarget are the template's).
//
// Fire(root, target, spread)
// - The target joins the chain's struck list; the strike gets the chain's
//   damager (the same record for every strike of the chain), shock and
//   stun, and its taker is the chain's taker, or the chain itself when none
//   is set; it is fired from the root at the target.
// - When the strike's animation ends, spread drops by 1. While it is above
//   0, the chain looks for targets within Range of the struck object's
//   position (its target finder: alive, on screen, of the chain's layers
//   and kinds, best first by typeFindTarget), drops every object it has
//   struck already, and strikes the first one left from the struck
//   object's Body centre (its position without one) with the spread left.
// - When spread reaches 0, the struck object is gone, or no unstruck
//   target is in reach, the chain switches itself off and forgets its
//   struck list. So a chain strikes at most `spread` different objects,
//   one after the other, never one object twice.
// - No target or no strike: the chain switches itself off at once.
// Frame loop only; a chain allocates nothing once its lists have grown to
// the longest chain.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "data/MovementType.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "towers/projectiles/ElectricShockData.h"
#include "towers/projectiles/Lightning.h"
#include "towers/projectiles/StunData.h"

#include <vector>

namespace lw {

class LightningElectric final : public Base_FindTarget, public ITaker {
public:
    std::vector<MovementType> TypeTargets;
    Damager damager;
    float Range = 2;
    ElectricShockData electricShockData;
    StunData stunData;
    Handle<Lightning> lightning;
    Vector3 rootCheck{};
    std::vector<ObjectHandle> ignores;

    LightningElectric();

    void Fire(GameObject* root, GameObject* target, int spread);

    // The strikes left in the chain under way.
    int spread() const { return m_spread; }

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    float range() const override { return Range; }
    Vector3 posCheck() const override { return rootCheck; }
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<LightningElectric>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("Range", &LightningElectric::Range).Field("lightning", &LightningElectric::lightning);
    }

private:
    void OnStruck(GameObject* struck);
    bool Ignored(GameObject* candidate) const;
    void End();

    Handle<Component> m_taker;
    int m_spread = 0;
    std::vector<GameObject*> m_found;
};

} // namespace lw
