/*
 * Swaps a living enemy for another kind in the middle of its walk. Init starts IETransform, which
 * waits, plays the change and keeps the hp, then hands it to Replace at the end of the frame.
 * Replace releases the successor first and removes this unit last, so a failed release leaves the
 * old one in play. There is no flag for the change: action reads it from track 1, and visibility
 * and attack follow from that.
 */
#include "enemies/Yumee_Transform.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/EnemyDatabase.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Yumee_Transform::Awake() {
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    enemy_Motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
    enemy_Activate = Handle<Enemy_Activate>(o->GetComponent<Enemy_Activate>());
}

bool Yumee_Transform::action() const {
    BaseAnimate* a = animate.Get();
    return a && !stateTransform.empty() && a->IsAnimation(stateTransform, 1);
}

bool Yumee_Transform::canAction() const {
    const Base_Healthy* h = base_Healthy.Get();
    const Enemy_Activate* shown = enemy_Activate.Get();
    // A unit without an Enemy_Activate counts as shown, but one without a Base_Healthy can never
    // act.
    return h && h->IsLife() && (!shown || shown->isActivate);
}

void Yumee_Transform::Init() {
    // A second Init must not leave the earlier countdown running, or the unit could be replaced
    // too early.
    if (m_routine)
        StopCoroutine(m_routine);
    m_routine = {};
    if (BaseAnimate* a = animate.Get(); a && !stateIdle.empty())
        a->SetAnimation(stateIdle, 0, true);
    // On an inactive object no routine is started, and m_routine stays empty.
    if (gameObject()->activeInHierarchy())
        m_routine = StartCoroutine(IETransform());
}

Routine Yumee_Transform::IETransform() {
    co_await WaitForSeconds{kWait};
    co_await WaitUntil([this] { return canAction(); });
    // Stays 0 when the animation cannot be played, so the change then happens without a visible
    // transition.
    float length = 0;
    if (BaseAnimate* a = animate.Get(); a && !stateTransform.empty())
        if (TrackEntry* e = a->ForceAnimation(stateTransform, 1, 1))
            length = e->animationDuration();
    co_await WaitForSeconds{length};
    co_await WaitUntil([this] { return canAction(); });
    // Read after the animation and the second wait, so damage taken before this point carries over
    // to the successor.
    const float hp = base_Healthy.Get() ? base_Healthy.Get()->currentHp() : 0;
    // Clearing the tracks also ends action, so the unit is visible again for the rest of this
    // frame and can still be hit or killed.
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    co_await WaitEndOfFrame{};
    Replace(hp);
}

void Yumee_Transform::Replace(float hp) {
    const Enemy_Motor* motor = enemy_Motor.Get();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    // Nothing has been released or recorded yet, so returning here simply leaves the Yumee on its
    // road.
    if (!dataTransform || !motor || !motor->path || !spawner)
        return;
    // The rest of the frame may have killed it or taken it off the road
    // since its hp was kept: then it has already left the field and has no
    // successor.
    if (!gameObject()->activeInHierarchy() || !canAction())
        return;
    GameObject* next = spawner->ReleaseEnemy(dataTransform->enemyID, *motor->path, motor->lane,
                                             motor->currentDistance(), transform().position(), "transform");
    if (!next)
        return;
    // The newcomer takes the absolute hp, not a share: a Yumee with 40 of 100 hp hands over 40,
    // even to a successor with a maximum of 200.
    if (Base_Healthy* h = next->GetComponent<Base_Healthy>())
        h->SetCurrentHp(hp);
    const EnemyID kinds[] = {dataTransform->enemyID};
    // Recorded only once the successor exists, and before the despawn takes this unit away.
    GamePlay_SpawnEnemies::EnemyReplaced(gameObject(), "transform", kinds);
    EnemyDeath::Despawn(gameObject());
}

} // namespace lw
