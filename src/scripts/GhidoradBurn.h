#pragma once
// One of the tutorial dragon's fire zones (its breath, its downward
// breath): a trigger collider that burns what enters it while it is on.
//
// Contract
// - Active(on) enables or disables the zone's collider and puts the zone at
//   its own depth `z` (taken at Awake) when on, at -1000 (out of reach of
//   every contact) when off.
// - A collider entering the enabled zone is ignored unless its object's
//   layer is in layerTarget (empty by default). A tower point is put out of
//   action for kDeactivateTime s with "TowerDeactivate_Burn" (an empty
//   point shows nothing); a damageable object takes one hit of kDamage
//   with the zone as the taker. An object that is both gets both. Each
//   entry counts once: staying in the zone does nothing more.
// Frame loop only.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class Collider2D;

class GhidoradBurn final : public Component {
public:
    static constexpr float kDamage = 10000;
    static constexpr float kDeactivateTime = 15;
    static constexpr float kOffDepth = -1000;
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Burn";

    uint32_t layerTarget = 0;

    Damager damager() const { return Damager(kDamage); }
    bool active() const;
    void Active(bool on);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<GhidoradBurn>& f) { f.Field("layerTarget", &GhidoradBurn::layerTarget); }

private:
    Handle<Collider2D> m_col;
    float m_z = 0;
};

} // namespace lw
