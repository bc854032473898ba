#pragma once
// The strong stance of a strong barracks soldier: for kTime seconds of game
// time it does not attack, takes a fifth of every hit and cannot be
// stunned. Strong() plays stateStrongAction once on track 1 with stateStrong
// looping after it; the loop stays until the next attack animation or a
// reset clears track 1. Stop() ends the stance at once and clears track 1.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Soldier_StrongAction final : public Component {
public:
    static constexpr float kTime = 8;

    std::string stateStrongAction;
    std::string stateStrong;
    Handle<BaseAnimate> animate;

    bool IsStrong() const { return m_strong; }
    void Strong();
    void Stop();

    void Awake() override;
    void OnDisable() override { m_strong = false; }

    static void Reflect(Fields<Soldier_StrongAction>& f) {
        f.Field("stateStrongAction", &Soldier_StrongAction::stateStrongAction)
            .Field("stateStrong", &Soldier_StrongAction::stateStrong);
    }

private:
    Routine IEStrong();

    bool m_strong = false;
    RoutineHandle m_routine;
};

} // namespace lw
