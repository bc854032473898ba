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
    ParabolMove* mover = parabolMove.Get();
    if (!LW_CHECK(mover != nullptr))
        return;
    position.z = position.y;
    Vector3 hop = position - transform().position();
    Handle<ObjectBouncing> self(this);
    mover->SetDestination(position, {}, [self, position, hop, timesCount, onComplete = std::move(onComplete)] {
        ObjectBouncing* bouncing = self.Get();
        if (timesCount > 0 && bouncing)
            bouncing->Drop(position + hop * 0.2f, timesCount - 1, onComplete);
        else if (onComplete)
            onComplete();
    });
}

} // namespace lw
