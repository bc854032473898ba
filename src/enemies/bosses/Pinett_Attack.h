#pragma once
// Pinett's attack chooser, on the fighter base: the base's loop finds a
// target around the stand point with the boss's own attack data and its
// approach walks there, faces the target and restarts the regeneration;
// then, whatever the approach's outcome, one of `actions` drawn at random
// attacks (it finds its own targets over the whole field) and the attack
// ends when that action's routine has ended, after which the base's reload
// runs. The base starts nothing while the motor moves, and every roaming
// order drops the target, so attacks fall between the roaming moves.
//
// Contract
// - actions: every IPinettAction of the object, gathered when it wakes
//   (after the base's set-up). Without one the attack ends after the
//   approach. Each chosen action is logged ("boss_action", Pinett, its
//   actionName).
// - The wait for the chosen action is read in Update, so an attack
//   allocates nothing; Init and the despawn drop a pending wait.
// Frame loop only.

#include "battle/fighters/Ally_Attack.h"
#include "enemies/bosses/IPinettAction.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Pinett_Attack final : public Ally_Attack {
public:
    std::vector<Handle<IPinettAction>> actions;

    // The action running for the current attack, none between attacks.
    RoutineHandle runningAction() const { return m_action; }

    void Init() override;
    void OnDestroyObject() override;
    void Awake() override;
    void Update() override;

    static void Reflect(Fields<Pinett_Attack>& f) { ReflectBase(f); }

protected:
    void ApproachEnded() override;

private:
    void FinishAction();

    RoutineHandle m_action;
    bool m_waitAction = false;
};

} // namespace lw
