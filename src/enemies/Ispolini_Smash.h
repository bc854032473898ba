#pragma once
// The giant's stamp. From its spawn (Init), in game time: 7 s, then a double
// stamp (stateSmash once on track 1, its length, 3 s; twice) with `action`
// set throughout, 7 s of rest, then forever a stamp with `action` set for
// the animation's length and 7 s of rest. The giant neither walks nor
// starts a blow while `action` is set (Ispolini_Motor, Ispolini_Attack).
//
// Each event of stateSmash: onSmash fires (one static signal for every
// giant of the battle; its listeners add and remove themselves), then with
// canStun every opponent within 3 (every kind of movement) is stunned for
// 5 s; "explosive_type1" plays and the camera shakes for 0.5 s. A stamp
// hurts nobody. Despawn clears `action`.

#include "battle/core/IObjectDestroy.h"
#include "enemies/EnemyTimedAction.h"
#include "platform/Signal.h"

namespace lw {

class Ispolini_Smash final : public EnemyTimedAction, public IObjectDestroy {
public:
    static constexpr float kRange = 3;
    static constexpr float kTimeStun = 5;
    static constexpr float kFirstWait = 7;
    static constexpr float kRest = 7;
    static constexpr float kBetweenOpeningStamps = 3;
    static constexpr float kShake = 0.5f;

    static Signal<>& onSmash();

    std::string stateSmash;
    bool canStun = true;

    Ispolini_Smash() : EnemyTimedAction(kRange, 1) {}

    bool action() const override { return m_action; }
    void OnDestroyObject() override { m_action = false; }

    static void Reflect(Fields<Ispolini_Smash>& f) {
        ReflectBase(f);
        f.Field("stateSmash", &Ispolini_Smash::stateSmash).Field("canStun", &Ispolini_Smash::canStun);
    }

protected:
    const std::string& actionState() const override { return stateSmash; }
    Routine IEAction() override;
    void OnActionEvent(const SkeletonEvent& e) override;

private:
    bool m_action = false;
};

} // namespace lw
