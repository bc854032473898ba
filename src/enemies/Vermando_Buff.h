#pragma once
// The Vermando's buff on its neighbours: while it lives, every 12 s of game
// time it plays stateBuff once on track 2 and waits for its length. Any
// event of stateBuff starts one Vermando buff stack of timeBuff (10) seconds
// (BuffVermando::Force) on every unit found within 7 at that moment (every
// kind of movement unless TypeTargets says otherwise) and plays
// "vermando_buff". The Vermando stands and holds its attack meanwhile
// (Vermando_Motor, Vermando_Attack). The routine ends once it is dead.

#include "enemies/EnemyTimedAction.h"

namespace lw {

class Vermando_Buff final : public EnemyTimedAction {
public:
    static constexpr float kRange = 7;
    static constexpr float kWait = 12;

    std::string stateBuff;
    float timeBuff = 10;

    Vermando_Buff() : EnemyTimedAction(kRange, 2) {}

    static void Reflect(Fields<Vermando_Buff>& f) {
        ReflectBase(f);
        f.Field("stateBuff", &Vermando_Buff::stateBuff);
    }

protected:
    const std::string& actionState() const override { return stateBuff; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;
};

} // namespace lw
