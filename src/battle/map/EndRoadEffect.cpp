/*
 * Shows its object at an event, through a listener added in Awake.
 */
#include "battle/map/EndRoadEffect.h"

#include "data/EventDispatcher.h"
#include "platform/GameObject.h"

namespace lw {

void EndRoadEffect::Awake() {
    ObjectHandle self(gameObject());
    EventDispatcher::AddEvent(
        EventID::EnemyEndRoad,
        [self](const std::any&) {
            if (GameObject* o = self.Get())
                o->SetActive(true);
        },
        gameObject());
    // The listener works through a handle, so it can reactivate the hidden object.
    gameObject()->SetActive(false);
}

} // namespace lw
