#include "enemies/Enemy_MeleeAttack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonData.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Enemy_MeleeAttack::Start() {
    Enemy_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Enemy_MeleeAttack> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& e) {
            Enemy_MeleeAttack* m = self.Get();
            if (m && m->m_playing && entry.trackIndex() == 1 && m->IsBlowEvent(e))
                m->Hit();
        });
    }
}

bool Enemy_MeleeAttack::IsBlowEvent(const SkeletonEvent& e) const {
    return e.name == eventAttack;
}

const std::string* Enemy_MeleeAttack::ChooseState(GameObject*) {
    if (stateAttacks.empty())
        return nullptr;
    return &stateAttacks[size_t(Random::Cosmetic().Range(0, int(stateAttacks.size())))];
}

void Enemy_MeleeAttack::Attack(GameObject* target) {
    if (!canAttack()) {
        EndAttack();
        return;
    }
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = nullptr;
    m_state = ChooseState(target);
    if (a && m_state)
        entry = a->ForceAnimation(*m_state, 1, AttackSpeed());
    if (!entry || entry->animationDuration() <= 0) {
        m_playing = true;
        Hit();
        m_playing = false;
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
    if (!sounds.empty()) {
        const std::string& sound = sounds[size_t(Random::Cosmetic().Range(0, int(sounds.size())))];
        if (!sound.empty())
            BattleServices().PlaySound(sound);
    }
}

} // namespace lw
