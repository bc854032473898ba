/*
 * Moves the dragon by a jump between two clips instead of real travel. SetDestination starts the
 * coroutine, and callers poll moving() until the landing clip is over; a missing clip only drops
 * its wait.
 */
#include "enemies/bosses/Ghidorad2_Motor.h"

#include "battle/core/Body.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Ghidorad2_Motor::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!body)
        body = Handle<Body>(gameObject()->GetComponentInChildren<Body>(true));
}

void Ghidorad2_Motor::SetDestination(Vector3 goal) {
    // Two moves at once would both set the position, and the first to finish would clear m_moving
    // while the other was still in the air.
    if (m_move)
        StopCoroutine(m_move);
    m_moving = true;
    m_move = StartCoroutine(IEMove(goal));
}

Routine Ghidorad2_Motor::IEMove(Vector3 goal) {
    if (GameObject* blood = bloodObj.Get())
        blood->SetActive(false);
    m_moving = true;
    if (BaseAnimate* a = animate.Get(); a && !stateFlyUp.empty())
        if (TrackEntry* up = a->SetAnimation(stateFlyUp, 1, false))
            co_await WaitForSeconds{up->animationDuration()};
    transform().SetPosition(goal);
    if (Body* b = body.Get())
        b->RotateTo(Vector3{});
    co_await WaitForSeconds{kHover};
    if (BaseAnimate* a = animate.Get(); a && !stateFlyDown.empty())
        if (TrackEntry* down = a->ForceAnimation(stateFlyDown, 1, 1))
            co_await WaitForSeconds{down->animationDuration()};
    if (GameObject* blood = bloodObj.Get())
        blood->SetActive(true);
    m_moving = false;
}

} // namespace lw
