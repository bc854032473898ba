#pragma once
// The Verman's hell fire on its neighbours. 7 s of game time after it
// spawns, and then while it lives: it searches within 5 (every kind of
// movement unless TypeTargets says otherwise) and keeps the first five it
// found in `targets`; with at least one unit it plays stateBuff once on track 1 and
// waits 12 s, else it searches again after 1 s. Any event of stateBuff
// sets hell fire for 7 s on the first five units kept (search order), those
// gone or without hell fire skipped: the units found when the animation
// started, not those around at the event. The routine ends once the Verman
// is dead.

#include "enemies/EnemyTimedAction.h"

namespace lw {

class Verman_BuffHellFire final : public EnemyTimedAction {
public:
    static constexpr float kRange = 5;
    static constexpr float kFirstWait = 7;
    static constexpr float kWaitAfterBuff = 12;
    static constexpr float kWaitEmpty = 1;
    static constexpr float kHellFireTime = 7;
    static constexpr int kMaxTargets = 5;

    std::string stateBuff;
    std::vector<ObjectHandle> targets;

    Verman_BuffHellFire() : EnemyTimedAction(kRange, 1) {}

    void Awake() override;

    static void Reflect(Fields<Verman_BuffHellFire>& f) {
        ReflectBase(f);
        f.Field("stateBuff", &Verman_BuffHellFire::stateBuff);
    }

protected:
    const std::string& actionState() const override { return stateBuff; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;
};

} // namespace lw
