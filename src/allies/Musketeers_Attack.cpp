#include "allies/Musketeers_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/CharacterAnimate.h"

#include <algorithm>
#include <array>

namespace lw {

namespace {
const std::array<const char*, 3> kMusketeerSwordSounds = {"sword1", "sword2", "sword3"};
} // namespace

void Musketeers_Attack::Awake() {
    Ally_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
}

void Musketeers_Attack::Start() {
    Ally_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Musketeers_Attack> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& ev) {
            if (Musketeers_Attack* s = self.Get())
                s->OnEvent(ev.name);
        });
    }
}

bool Musketeers_Attack::AcceptTargetCondition(GameObject* t) {
    if (!Ally_Attack::AcceptTargetCondition(t))
        return false;
    const Base_Attack* theirs = t->GetComponent<Base_Attack>();
    return !theirs || theirs->target() == gameObject();
}

void Musketeers_Attack::ResetTarget() {
    Ally_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Musketeers_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    float period = timeAttack();
    float speed = period > 0 ? std::max(1.0f / period, 1.0f) : 1.0f;
    if (CharacterAnimate* a = animate.Get())
        if (!stateAttack.empty())
            a->ForceAnimation(stateAttack, 1, speed);
}

void Musketeers_Attack::OnEvent(std::string_view event) {
    if (event != eventAttack)
        return;
    GameObject* t = target();
    if (!t)
        return;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    BattleServices().PlaySound(kMusketeerSwordSounds[size_t(Random::Cosmetic().Range(0, 3))]);
}

} // namespace lw
