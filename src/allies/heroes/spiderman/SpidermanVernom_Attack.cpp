/*
 * Plays a random attack clip on track 1 for each attack order and deals the hit when that clip
 * raises its event. Attack only starts the animation; the callback registered in Start brings
 * control back through OnEvent, which reads the target afresh at that moment.
 */
#include "allies/heroes/spiderman/SpidermanVernom_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 2> kVernomAttackSounds = {"vernom_attack1", "vernom_attack2"};

} // namespace

void SpidermanVernom_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
}

void SpidermanVernom_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        // The handle lets the callback outlive the component: once it is gone, events are ignored.
        Handle<SpidermanVernom_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (SpidermanVernom_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void SpidermanVernom_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void SpidermanVernom_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    if (stateAttacks.empty())
        return;
    const float period = timeAttack();
    // Clips are sped up for short periods but never slowed: a period of 0.5 gives speed 2, a
    // period of 2 gives 1. Zero or less also gives 1, avoiding the division.
    const float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (CharacterAnimate* a = animate.Get())
        a->ForceAnimation(stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))], 1, speed);
}

void SpidermanVernom_Attack::OnEvent(std::string_view animation, std::string_view event) {
    GameObject* t = target();
    // A target lost between the start of the swing and its event means no damage and no sound.
    if (event != eventAttack || !t ||
        std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    BattleServices().PlaySound(kVernomAttackSounds[size_t(Random::Cosmetic().Range(0, 2))]);
}

} // namespace lw
