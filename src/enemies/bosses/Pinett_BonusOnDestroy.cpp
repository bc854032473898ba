/*
 * Adds kBonus to the player's money whenever the knock-down signal of the object's Base_Healthy
 * fires: Awake finds that component and Start subscribes to it.
 */
#include "enemies/bosses/Pinett_BonusOnDestroy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"

namespace lw {

void Pinett_BonusOnDestroy::Awake() {
    if (!base_Healthy)
        base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void Pinett_BonusOnDestroy::Start() {
    Base_Healthy* h = base_Healthy.Get();
    if (!h || m_subscribed)
        return;
    // The flag stops a repeated Start from adding a second listener, which would pay 2000 for one
    // knock-down.
    m_subscribed = true;
    Handle<Pinett_BonusOnDestroy> self(this);
    h->onKnockedDown.Add(this, [self] {
        if (Pinett_BonusOnDestroy* b = self.Get())
            b->OnKnockedDown();
    });
}

void Pinett_BonusOnDestroy::OnKnockedDown() {
    GamePlay_Data::ChangeMoney(kBonus);
}

} // namespace lw
