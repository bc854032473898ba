#pragma once
// The exploding box: dropped on the map it plays its explosion, then every
// enemy within 2 takes one hit of kDamage × (1 + the VIP item ratio), with
// the box as the hitter; the explosion effect stays behind and the box goes
// back to its pool. It explodes whether or not anything is in reach.

#include "battle/core/Damager.h"
#include "battle/items/Item.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class ItemDynamicBox_FindTarget;

class ItemDynamicBox final : public Item {
public:
    static constexpr float kDamage = 20000;

    std::string stateExplosive;
    ObjectHandle explosiveSource;
    Handle<ItemDynamicBox_FindTarget> findTarget;
    Handle<BaseAnimate> animate;

    Damager damager() const { return Damager(kDamage * DamageFactor()); }
    void OnDrop(Vector3 position) override;

    void Awake() override;

    static void Reflect(Fields<ItemDynamicBox>& f) {
        f.Field("stateExplosive", &ItemDynamicBox::stateExplosive)
            .Field("explosiveSource", &ItemDynamicBox::explosiveSource);
    }

private:
    Routine IEExplosive();
    std::vector<GameObject*> m_targets;
};

} // namespace lw
