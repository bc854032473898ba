/*
 * Counts a summoned unit's life down and then takes it out of play. Init starts the count at each
 * spawn; Update drains m_left, which first holds the life left and then the length of the
 * disappear animation.
 */
#include "allies/Character_Life.h"

#include "allies/AllyEvents.h"
#include "allies/Ally_Attack.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Character_Life::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Character_Life::Init() {
    m_phase = Phase::living;
    m_left = timeLife;
    if (Image* bar = lifeBar.Get())
        bar->fillAmount = 1;
}

void Character_Life::Update() {
    if (m_phase == Phase::none)
        return;
    m_left -= Time::deltaTime();
    if (m_phase == Phase::living) {
        // With 5 s left of 20 the bar stands at 0.25; a `timeLife` of 0 or less shows it empty.
        if (Image* bar = lifeBar.Get())
            bar->fillAmount = timeLife > 0 ? std::max(0.0f, m_left / timeLife) : 0.0f;
        if (m_left > 0)
            return;
        Base_Healthy* h = base_Healthy.Get();
        // A unit already dead, or one without a health component, only stops the count and is not
        // despawned from here.
        if (!h || h->currentHp() <= 0) {
            m_phase = Phase::none;
            return;
        }
        h->SetCurrentHp(0);
        AllyEvents::Expired(gameObject());
        // A unit leaving play must not keep an enemy held while it fades.
        if (Ally_Attack* attack = gameObject()->GetComponent<Ally_Attack>())
            attack->ResetTarget();
        m_phase = Phase::disappearing;
        // Stays 0 when there is no skeleton or no such animation, so the next Update despawns the
        // unit.
        m_left = 0;
        if (BaseAnimate* a = animate.Get())
            if (TrackEntry* e = a->ForceAnimation(stateDisappear, 2, 1))
                m_left = e->animationDuration();
        return;
    }
    if (m_left > 0)
        return;
    m_phase = Phase::none;
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
}

} // namespace lw
