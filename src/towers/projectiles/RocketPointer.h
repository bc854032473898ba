#pragma once
// A boss's marked rocket: a marker shows on the aimed point while the
// rocket flies an arc (its ParabolMove) there and bursts.
//
// Arming: Range, damager, layerOpponent for every shot.
// Fire(point): plays "rocket"; the pooled marker (hintSource) at the point;
// the rocket's +y follows the arc. On landing its z becomes its y; every
// target within Range takes TakeDamage(rocket, damager) (it hurts every
// movement kind); the pooled explosion at its position; the marker and the
// rocket switch off.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <string>

namespace lw {

class RocketPointer final : public Base_FindTarget {
public:
    std::string explosiveSource;
    std::string hintSource;
    float Range = 1;
    Damager damager;
    Handle<ParabolMove> parabolMove;

    float range() const override { return Range; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Fire(Vector3 point);

    void Awake() override;

    static void Reflect(Fields<RocketPointer>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosiveSource", &RocketPointer::explosiveSource)
            .Field("hintSource", &RocketPointer::hintSource)
            .Field("Range", &RocketPointer::Range)
            .Field("parabolMove", &RocketPointer::parabolMove);
    }

private:
    void OnLanded();

    ObjectHandle m_hint;
};

} // namespace lw
