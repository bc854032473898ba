#include "enemies/Enemy_MeleeAttack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Enemy_MeleeAttack::Start() {
    Enemy_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Enemy_MeleeAttack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& e) {
            Enemy_MeleeAttack* m = self.Get();
            if (m && m->Lands(entry, e))
                m->Hit();
        });
    }
}

bool Enemy_MeleeAttack::Lands(const TrackEntry& entry, const SkeletonEvent& e) const {
    return m_playing && entry.trackIndex() == 1 && e.name == eventAttack;
}

void Enemy_MeleeAttack::Attack(GameObject*) {
    if (!canAttack()) {
        EndAttack();
        return;
    }
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = nullptr;
    if (a && !stateAttacks.empty()) {
        const std::string& state = stateAttacks[size_t(Random::Cosmetic().Range(0, int(stateAttacks.size())))];
        entry = a->ForceAnimation(state, 1, AttackSpeed());
    }
    if (!entry || entry->animationDuration() <= 0) {
        Hit();
        EndAttack();
        return;
    }
    m_playing = true;
    m_left = entry->animationDuration() / AttackSpeed();
}

void Enemy_MeleeAttack::Update() {
    Enemy_Attack::Update();
    if (!m_playing)
        return;
    m_left -= Time::deltaTime();
    if (m_left > 0)
        return;
    m_playing = false;
    EndAttack();
}

void Enemy_MeleeAttack::Hit() {
    if (GameObject* t = target())
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    PlayBlowSound();
}

void Enemy_MeleeAttack::PlayBlowSound() const {
    if (sounds.empty())
        return;
    const std::string& sound = sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))];
    if (!sound.empty())
        BattleServices().PlaySound(sound);
}

} // namespace lw
