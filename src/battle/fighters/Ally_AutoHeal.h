#pragma once
// An ally's regeneration: timeDelay() seconds after it last attacked or was
// hit, and then every second, it heals 2 % of its maximum hp while it is
// alive and below the maximum.
//
// Contract
// - Action() (every attack and every hit taken) cancels the pending ticks
//   and schedules the first one timeDelay() seconds later. The ticks go on,
//   without effect once the ally is full, until the next Action or the
//   despawn (or the object being switched off), which cancels them.
// - Ticks heal through Base_Healthy::Heal (with its heal effect).
// - Timed by the component's Update in scaled game time: nothing allocates.

#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Ally_AutoHeal : public Component, public IObjectDestroy {
public:
    static constexpr float kRatioHeal = 0.02f;
    static constexpr float kDelayAlly = 5;

    Handle<Base_Healthy> base_Healthy;

    void Action();
    void OnDestroyObject() override { m_scheduled = false; }
    virtual float timeDelay() const { return kDelayAlly; }
    // Scaled time of the next tick, when one is scheduled.
    bool scheduled() const { return m_scheduled; }
    double nextTick() const { return m_next; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { m_scheduled = false; }

private:
    bool m_scheduled = false;
    double m_next = 0;
};

} // namespace lw
