#pragma once
// A boss's freezing ghost: a wavy flight (its WaveMove) to a target or to a
// point.
//
// - Fire(target): no target (null or destroyed) switches it off; else it
//   flies to the target's Body centre (the target without one); on arrival
//   the target is frozen for timeFreeze s (IFreeze) and takes
//   TakeDamage(the ghost, damager).
// - Fire(point): on arrival the best target within 0.5 (FindTarget on
//   layerOpponent), if any, is frozen and hit the same way.
// - Either way the ghost goes off 2 s after arriving.
// Arming: layerOpponent, damager and timeFreeze, set by the boss.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/WaveMove.h"

namespace lw {

class GhostPinett final : public Base_FindTarget {
public:
    static constexpr float kRange = 0.5f;
    static constexpr float kOffTime = 2;

    Damager damager;
    float timeFreeze = 0;
    Handle<WaveMove> waveMove;

    void Fire(GameObject* target);
    void Fire(Vector3 point);

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<GhostPinett>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("waveMove", &GhostPinett::waveMove);
    }

private:
    void Strike(GameObject* victim);
    void OnArrivedAtTarget();
    void OnArrivedAtPoint();

    ObjectHandle m_target;
};

} // namespace lw
