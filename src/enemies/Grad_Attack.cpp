/*
 * Wires the skeleton's events straight to an area blow, which searches through its own finder
 * instead of using the attack's target.
 */
#include "enemies/Grad_Attack.h"

#include "enemies/EnemyAreaBlow.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Grad_FindTarget.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Grad_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    findTarget = Handle<Grad_FindTarget>(gameObject()->GetComponent<Grad_FindTarget>());
}

void Grad_Attack::Start() {
    Enemy_MeleeAttack::Start();
    if (BaseAnimate* a = animate.Get()) {
        // The callback holds a handle, not a bare this, so an event raised after the component is
        // gone finds null and does nothing.
        Handle<Grad_Attack> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& e) {
            if (Grad_Attack* g = self.Get(); g && e.name == g->eventAttack)
                g->Hit();
        });
    }
}

void Grad_Attack::Hit() {
    if (Grad_FindTarget* finder = findTarget.Get())
        EnemyAreaBlow::Strike(*finder, this, damager(), m_targets);
    EnemyDeath::PlayOneOf(sounds);
}

} // namespace lw
