#pragma once
// What a hero's two silk strands share (SpiderSilk, SpiderSilkRope): they
// home (their TargetMove) on one target and hit it.
//
// Fire(target): no target (null or destroyed) switches the strand off; else
// it turns its +x toward the target's Body centre (the target without one)
// and flies there. On arrival the target takes TakeDamage(taker or the
// strand, damager), then the strand's own Land(target); the strand switches
// off.

#include "battle/core/Damager.h"
#include "battle/core/ITaker.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "shell/TargetMove.h"

namespace lw {

class SpiderSilkStrand : public Component, public ITaker {
public:
    Damager damager;
    Handle<TargetMove> targetMove;

    void Fire(GameObject* target);

    Component* taker() const override { return m_taker.Get(); }
    void taker(Component* value) override { m_taker = Handle<Component>(value); }

    void Awake() override;

protected:
    // What the strand adds on arrival, after the hit.
    virtual void Land(GameObject* target) = 0;

private:
    void OnArrived();

    Handle<Component> m_taker;
    ObjectHandle m_target;
};

} // namespace lw
