#pragma once
// A boss's laser bolt: it flies straight to a point (its PointerMove), its
// +x turned toward it, and there hits every valid target within 1 with
// TakeDamage(the bolt, damager); a pooled explosiveSource shows where it
// lands and the bolt switches off.
// Arming: the boss sets damager and layerOpponent.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

#include <string>

namespace lw {

class LaserShoot final : public Base_FindTarget {
public:
    static constexpr float kRange = 1;

    std::string explosiveSource;
    Damager damager;
    Handle<PointerMove> pointerMove;

    void Fire(Vector3 point);

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<LaserShoot>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosiveSource", &LaserShoot::explosiveSource).Field("pointerMove", &LaserShoot::pointerMove);
    }

private:
    void OnArrived();
};

} // namespace lw
