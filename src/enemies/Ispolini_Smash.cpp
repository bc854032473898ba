/*
 * Runs the stamp cycle as a coroutine that sets m_action around the clips, while the clip's own
 * events deliver the stun, sound and shake.
 */
#include "enemies/Ispolini_Smash.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"

namespace lw {

Signal<>& Ispolini_Smash::onSmash() {
    static Signal<> signal;
    return signal;
}

Routine Ispolini_Smash::IEAction() {
    // Clears a flag that a run cut off mid-stamp would leave set.
    m_action = false;
    co_await WaitForSeconds{kFirstWait};
    m_action = true;
    for (int i = 0; i < 2; ++i) {
        // PlayAction returns the wait: with a 2 s clip, m_action stays set from 7 s to 17 s and
        // the next stamp starts at 24 s.
        co_await WaitForSeconds{PlayAction()};
        co_await WaitForSeconds{kBetweenOpeningStamps};
    }
    m_action = false;
    co_await WaitForSeconds{kRest};
    for (;;) {
        const float length = PlayAction();
        m_action = true;
        co_await WaitForSeconds{length};
        m_action = false;
        co_await WaitForSeconds{kRest};
    }
}

void Ispolini_Smash::OnActionEvent(const SkeletonEvent&) {
    onSmash().Invoke();
    if (canStun)
        for (GameObject* unit : FindTargets())
            if (IStun* stun = unit->GetComponent<IStun>())
                stun->Stun(kTimeStun);
    BattleServices().PlaySound("explosive_type1");
    Camera_Vibrate::Vibrate(kShake);
}

} // namespace lw
