/*
 * Lands an area blow on chosen animation events. Start subscribes to the animation, Lands filters
 * each event by name and clip, and Hit strikes through the target finder cached in Awake.
 */
#include "enemies/Orman_Attack.h"

#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaBlow.h"
#include "enemies/Orman_FindTarget.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Orman_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    findTarget = Handle<Orman_FindTarget>(gameObject()->GetComponent<Orman_FindTarget>());
}

void Orman_Attack::Start() {
    Enemy_MeleeAttack::Start();
    if (BaseAnimate* a = animate.Get()) {
        // The callback holds a handle instead of this, so an event arriving after the component is
        // gone does nothing.
        Handle<Orman_Attack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& e) {
            if (Orman_Attack* o = self.Get(); o && o->Lands(entry.animationName(), e))
                o->Hit();
        });
    }
}

bool Orman_Attack::Lands(std::string_view clip, const SkeletonEvent& e) const {
    return e.name == eventAttack && std::find(stateAttacks.begin(), stateAttacks.end(), clip) != stateAttacks.end();
}

// Without a finder the blow is skipped but the sound still plays.
void Orman_Attack::Hit() {
    if (Orman_FindTarget* finder = findTarget.Get())
        EnemyAreaBlow::Strike(*finder, this, damager(), m_targets);
    if (!sound.empty())
        BattleServices().PlaySound(sound);
}

} // namespace lw
