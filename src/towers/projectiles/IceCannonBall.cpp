/*
 * Plays a drop as one coroutine: the action clip and sound, a wait of kFreezeTime, the flight to
 * the point, then the broken clip. m_arrived carries the mover's arrival to the waiting coroutine.
 */
#include "towers/projectiles/IceCannonBall.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void IceCannonBall::Awake() {
    if (!clipAnimator)
        clipAnimator = Handle<ClipAnimator>(gameObject()->GetComponentInChildren<ClipAnimator>(true));
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void IceCannonBall::Drop(Vector3 point) {
    // Ends an unfinished drop, so two coroutines never share m_arrived and the mover.
    StopAllCoroutines();
    m_broken = false;
    StartCoroutine(IEDrop(point));
}

Routine IceCannonBall::IEDrop(Vector3 point) {
    if (ClipAnimator* a = clipAnimator.Get())
        a->SetAnimation(stateAction, kFade);
    BattleServices().PlaySound("freeze");
    co_await WaitForSeconds{kFreezeTime};
    PointerMove* move = pointerMove.Get();
    if (!LW_CHECK(move != nullptr))
        co_return;
    // Cleared before SetPoint: clearing it afterwards could erase an arrival reported at once and
    // leave the wait endless.
    m_arrived = false;
    move->SetPoint(point, [this] { m_arrived = true; });
    co_await WaitUntil([this] { return m_arrived; });
    m_broken = true;
    if (ClipAnimator* a = clipAnimator.Get())
        a->SetAnimation(stateBroken, kFade);
}

} // namespace lw
