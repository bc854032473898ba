/*
 * Turns the events of the death clip into an area blast with a circle effect and a sound. Awake
 * finds the animation, Start hooks Blast to its events, and OnDestroyObject hides the circle so
 * that a reused bomber does not come back with it showing.
 */
#include "enemies/Bamber_Explosive.h"

#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaHit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Bamber_Explosive::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Bamber_Explosive::Start() {
    if (GameObject* circle = rangeExplosive.Get()) {
        circle->SetActive(false);
        circle->transform().SetLocalScale({kRange, kRange, kRange});
    }
    if (BaseAnimate* a = animate.Get()) {
        // The callback holds a handle and not `this`, so it does nothing once the component is
        // gone.
        Handle<Bamber_Explosive> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            Bamber_Explosive* b = self.Get();
            if (b && entry.animationName() == b->stateExplosive)
                b->Blast();
        });
    }
}

void Bamber_Explosive::Blast() {
    if (GameObject* circle = rangeExplosive.Get()) {
        circle->SetActive(false);
        circle->SetActive(true);
    }
    // The component is both the finder that picks the targets and the source credited with the
    // hit.
    EnemyAreaHit::Hit(this, this, kDamage);
    BattleServices().PlaySound("explosive_type2");
}

void Bamber_Explosive::OnDestroyObject() {
    if (GameObject* circle = rangeExplosive.Get())
        circle->SetActive(false);
}

} // namespace lw
