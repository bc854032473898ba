/*
 * Deals a fixed damage to all found targets when the drop animation raises an event. Start hooks
 * the animator through a handle, and OnEvent filters, strikes and plays the sound.
 */
#include "allies/units/Farmer_DropAttack.h"

#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Farmer_DropAttack::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Farmer_DropAttack::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Farmer_DropAttack> self(this);
        // Passes the animation's name, not the event's, so each event raised during stateDrop
        // strikes again.
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            if (Farmer_DropAttack* d = self.Get())
                d->OnEvent(e.animationName());
        });
    }
}

Vector3 Farmer_DropAttack::posCheck() const {
    return transform().position();
}

Damager Farmer_DropAttack::damager() const {
    return Damager(kDamage);
}

void Farmer_DropAttack::OnEvent(std::string_view animation) {
    if (animation != stateDrop)
        return;
    for (GameObject* t : FindTargets())
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    // Plays once per event, however many targets were hit, even when there were none.
    BattleServices().PlaySound(sound);
}

} // namespace lw
