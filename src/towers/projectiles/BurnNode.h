#pragma once
// A burning patch left by a burning ball: once a second it hurts every
// object on layerTarget that its collider overlaps.
//
// Arm(damager, layerTarget): the shooter's arming; the first check is made
// at once with it, and then every second of game time while the node is on.
// A node switched on without Arm makes its first check at its first update,
// with the values it holds (the template's, or its last use's). So no
// check ever runs with an earlier shooter's arming once a shooter arms it.
// Each check: TakeDamage(the node, damager) on every overlapping object of
// those layers (trigger colliders included) that has IDamageable.
// The template ends it (a ShotEffect on the same object).

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class Collider2D;

class BurnNode final : public Component {
public:
    static constexpr float kTick = 1;

    uint32_t layerTarget = 0;
    Damager damager;
    Handle<Collider2D> col;

    void Arm(const Damager& hit, uint32_t layer);
    // One check now.
    void Check();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(Fields<BurnNode>& f) { f.Field("layerTarget", &BurnNode::layerTarget); }

private:
    std::vector<Collider2D*> m_found;
    float m_left = 0;
};

} // namespace lw
