/*
 * Chains flights of one ParabolMove: Drop stores the hop count and the callback, Launch starts a
 * flight, and Landed launches a shorter hop or finishes.
 */
#include "shell/ObjectBouncing.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void ObjectBouncing::Awake() {
    parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void ObjectBouncing::Drop(Vector3 position, int timesCount, std::function<void()> onComplete) {
    if (!parabolMove)
        Awake();
    if (!LW_CHECK(parabolMove.Get() != nullptr))
        return;
    m_timesLeft = timesCount;
    m_onComplete = std::move(onComplete);
    Launch(position);
}

void ObjectBouncing::Launch(Vector3 position) {
    ParabolMove* mover = parabolMove.Get();
    if (!mover)
        return;
    position.z = position.y;
    m_hop = position - transform().position();
    m_position = position;
    mover->SetDestination(position, {}, [this] { Landed(); });
}

void ObjectBouncing::Landed() {
    if (m_timesLeft > 0) {
        --m_timesLeft;
        // After a hop of 10 units the next are about 2 and 0.4, since Launch measures m_hop anew.
        Launch(m_position + m_hop * 0.2f);
        return;
    }
    // Moved out first, as the callback may call Drop and store another.
    std::function<void()> done = std::move(m_onComplete);
    m_onComplete = {};
    if (done)
        done();
}

} // namespace lw
