#pragma once
// The bouncing bomb that a splitting rocket scatters (and a map gimmick
// throws): an arc with one small hop (its ObjectBouncing), then a blast of
// radius 1.
//
// Arming: damager, layerOpponent and TypeTargets for every throw.
// Throw(point, bounce): remembers the point and the way from the bomb to
// it; drops there with one hop; the blast hits every target within 1 with
// TakeDamage(bomb, damager), shows the pooled explosion at the bomb's
// position and plays "explosive_type1". Without bounce the bomb switches
// off; with bounce it is thrown again, without bounce, the same way on from
// the point, and that second blast deals half the damage of the first.
// The damage is the bomb's own copy of its hit: halving it changes no
// other shot armed with the same record.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ObjectBouncing.h"

#include <string>
#include <vector>

namespace lw {

class CannonBouncing final : public Base_FindTarget {
public:
    static constexpr float kRange = 1;

    std::string explosive;
    std::vector<MovementType> TypeTargets;
    Damager damager;
    Handle<ObjectBouncing> objectBouncing;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Throw(Vector3 point, bool bounce);

    void Awake() override;

    static void Reflect(Fields<CannonBouncing>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("explosive", &CannonBouncing::explosive)
            .Field("TypeTargets", &CannonBouncing::TypeTargets)
            .Field("objectBouncing", &CannonBouncing::objectBouncing);
    }

private:
    void Explode();

    Vector3 m_point{};
    Vector3 m_way{};
    bool m_bounce = false;
};

} // namespace lw
