#include "enemies/Ispolini_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "enemies/Ispolini_Smash.h"
#include "platform/GameObject.h"

namespace lw {

namespace {
// Every opponent in the attack's reach takes the blow (and a stun when
// `stun` is above 0); nothing without a current target.
void IspoliniBlowAround(Enemy_MeleeAttack& attack, float stun) {
    if (!attack.target())
        return;
    for (GameObject* unit : attack.FindTargets()) {
        if (IDamageable* d = unit->GetComponent<IDamageable>())
            d->TakeDamage(&attack, attack.damager());
        if (stun > 0)
            if (IStun* s = unit->GetComponent<IStun>())
                s->Stun(stun);
    }
}
} // namespace

void Ispolini_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    smash = Handle<Ispolini_Smash>(gameObject()->GetComponent<Ispolini_Smash>());
}

bool Ispolini_Attack::canAttack() const {
    const Ispolini_Smash* s = smash.Get();
    return Enemy_MeleeAttack::canAttack() && !(s && s->action());
}

void Ispolini_Attack::Hit() {
    IspoliniBlowAround(*this, 0);
}

void Ispolini_Attack2::Hit() {
    IspoliniBlowAround(*this, kTimeStun);
}

} // namespace lw
