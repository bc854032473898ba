#pragma once
// The shaker's ring: six oars circle over a patch of road while everything
// inside takes a hit once a second.
//
// Contract
// - Action(time): Setup(), then the ring routine: while the time left is
//   above 0, every target found (within 1.6 of the ring's own position, its
//   own opponent layers, TypeTargets, every kind when empty) takes `damager` with the ring as the
//   taker; the time drops by 1 and the routine waits 1 s (game time). A
//   time of 2.5 or 3 hits at 0, 1 and 2 s. Then the oars switch off, `oars`
//   empties and the ring switches itself off.
// - Setup(): six pooled oars of `oarSource`, oar i (0 to 5) at radius
//   (0.2 + i x 0.8 / 6) x 1.6 around the ring, each starting at its own
//   random angle (game random source); the `circle` visual is scaled to 1.6.
// - TypeTargets and damager are set by the shooter for each ring.
// - Frame loop only; a ring allocates nothing once warm.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "data/MovementType.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class ShakerCircle : public Base_FindTarget {
public:
    static constexpr float kRange = 1.6f;
    static constexpr int kOars = 6;

    std::vector<MovementType> TypeTargets;
    Damager damager;
    std::string oarSource;
    ObjectHandle circle;
    std::vector<ObjectHandle> oars;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    // Every kind while the list is empty.
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Action(float timeAction);
    void Setup();
    void Attack();
    // The radius oar `index` circles at.
    static float OarRange(int index) { return (0.2f + float(index) * 0.8f / kOars) * kRange; }

    void Awake() override;

    static void Reflect(Fields<ShakerCircle>& f) {
        ReflectBase(f);
        f.Field("oarSource", &ShakerCircle::oarSource).Field("circle", &ShakerCircle::circle);
    }

private:
    Routine IEAction(float time);
    void End();

    std::vector<GameObject*> m_found;
};

} // namespace lw
