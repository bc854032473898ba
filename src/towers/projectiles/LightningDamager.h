#pragma once
// The delayed lightning strike of the magic-hand item: it falls on its
// target after a delay and hits once.
//
// Arming: the user sets damager and timeDelay for each strike (the pooled
// strike keeps those of its last one); timeShow is the template's.
//
// Fire(target)
// - Hides its look (`lightning`) and waits timeDelay seconds of game time
//   (counted in Update, so a strike allocates nothing; with 0 it falls at
//   its first update).
// - Then, when the target is still in play (active, and alive when it has
//   a life): moves onto the target's position
//   with z − 0.1, shows its look and the target takes TakeDamage(the
//   strike, damager). The look stays timeShow seconds, then the strike
//   switches itself off. A target gone, switched off (a pooled enemy that
//   died) or at 0 hp meanwhile ends the strike at once, unseen and without
//   a hit.
// - No target: the strike switches itself off.
// Switching the object off ends the wait.

#include "battle/core/Damager.h"
#include "battle/items/IDelayedStrike.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class LightningDamager final : public Component, public IDelayedStrike {
public:
    ObjectHandle lightning;
    Damager damager;
    float timeDelay = 0;
    float timeShow = 0.5f;

    void Fire(GameObject* target);
    void StrikeAfter(GameObject* target, const Damager& hit, float delay) override;

    // True from Fire until the strike falls.
    bool waiting() const { return m_waiting; }

    void Update() override;
    void OnDisable() override;

    static void Reflect(Fields<LightningDamager>& f) {
        f.Field("lightning", &LightningDamager::lightning)
            .Field("timeDelay", &LightningDamager::timeDelay)
            .Field("timeShow", &LightningDamager::timeShow);
    }

private:
    void Fall();
    void Look(bool visible);

    ObjectHandle m_target;
    float m_left = 0;
    bool m_waiting = false;
    bool m_showing = false;
};

} // namespace lw
