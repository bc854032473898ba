/*
 * Supplies the steps by which an enemy leaves the field and joins them in two ways. Execute goes
 * from TakeOff straight to Despawn. EnemyDeathSequence spends its Step calls on the wait and then
 * the fade, and leaves the despawn to Finish, which acts only in the last phase.
 */
#include "enemies/EnemyDeath.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

namespace lw {

const std::string* EnemyDeath::OneOf(const std::vector<std::string>& names) {
    if (names.empty())
        return nullptr;
    const std::string& name = names[size_t(Random::Cosmetic().Range(0, int(names.size())))];
    // An empty name that is drawn gives null; there is no second draw, so empty entries act as a
    // chance of no clip or sound.
    return name.empty() ? nullptr : &name;
}

float EnemyDeath::PlayDeath(BaseAnimate* animate, const std::vector<std::string>& states, int track) {
    if (!animate)
        return 0;
    // Comes before the choice, so the old animations stop even when no death clip is found.
    animate->ClearTracks();
    const std::string* state = OneOf(states);
    if (!state)
        return 0;
    const TrackEntry* entry = animate->SetAnimation(*state, track, false);
    return entry ? entry->animationDuration() : 0;
}

bool EnemyDeath::TakeOff(GameObject* enemy, Base_Healthy* healthy) {
    if (!healthy || !healthy->IsLife())
        return false;
    // The hp goes to 0 before the kill is reported, so a second call fails the life check above
    // and the enemy is not counted twice.
    healthy->SetCurrentHp(0);
    GamePlay_SpawnEnemies::EnemyKilled(enemy, 0, "execution");
    return true;
}

void EnemyDeath::PlayOneOf(const std::vector<std::string>& sounds) {
    if (const std::string* sound = OneOf(sounds))
        BattleServices().PlaySound(*sound);
}

void EnemyDeath::Despawn(GameObject* enemy) {
    if (!enemy)
        return;
    if (ObjectInit* init = enemy->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        enemy->SetActive(false);
}

bool EnemyDeath::FadeStep(BaseAnimate* animate, float& alpha) {
    // From alpha 1 with frames of 0.1 s each call takes off 0.4: 0.6, 0.2, then -0.2, which is
    // shown as 0 and ends the fade on the third call.
    alpha -= kFadePerSecond * Time::deltaTime();
    if (animate)
        animate->SetAlpha(alpha > 0 ? alpha : 0);
    if (alpha > 0)
        return false;
    if (animate)
        animate->ClearTracks();
    return true;
}

bool EnemyDeathSequence::Step(BaseAnimate* animate) {
    switch (m_phase) {
    case Phase::dying:
        m_wait -= Time::deltaTime();
        if (m_wait > 0)
            return false;
        // The fade starts with the next Step; time by which the wait was overrun is not carried
        // into it.
        m_phase = Phase::fading;
        return true;
    case Phase::fading:
        if (EnemyDeath::FadeStep(animate, m_alpha))
            m_phase = Phase::despawn;
        return false;
    default:
        return false;
    }
}

void EnemyDeathSequence::Finish(GameObject* enemy, BaseAnimate* animate) {
    if (m_phase != Phase::despawn)
        return;
    // Left before the despawn, so another Finish does nothing until a new sequence gets this far.
    m_phase = Phase::none;
    if (animate)
        animate->SetAlpha(1);
    EnemyDeath::Despawn(enemy);
}

bool EnemyDeath::Execute(GameObject* enemy, Base_Healthy* healthy) {
    if (!enemy || !TakeOff(enemy, healthy))
        return false;
    Despawn(enemy);
    return true;
}

} // namespace lw
