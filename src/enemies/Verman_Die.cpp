/*
 * Turns a knocked-down enemy into a body that can be claimed for a bonus. The knock-down pays the
 * gold, plays the death and starts two routines: IEDie for the hint and the body's step, IEClaim
 * for the timeout. A tap or the timeout leads to Claim, which removes the body and sends a ghost
 * to the item bar. m_dead is true from the knock-down until the claim, and Init clears it for the
 * next spawn.
 */
#include "enemies/Verman_Die.h"

#include "battle/camera/PositionChanger.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/flow/GamePlay_Tutorials_Map6.h"
#include "battle/items/ItemTable.h"
#include "battle/map/PathMovement.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyData.h"
#include "data/GameSetup.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_SelectTarget.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/PointerMove.h"
#include "shell/PoolingManager.h"

namespace lw {

void Verman_Die::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    if (!animate.Get())
        animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Base_Healthy* h = base_Healthy.Get();
    if (!h || m_subscribed)
        return;
    // The flag prevents a second subscription, which would pay the gold twice for one death.
    m_subscribed = true;
    Handle<Verman_Die> self(this);
    h->onKnockedDown.Add([self] {
        if (Verman_Die* d = self.Get())
            d->OnKnockedDown();
    });
}

void Verman_Die::Init() {
    // Both routines are stopped so that a timer from an earlier life can't claim or move the newly
    // spawned enemy.
    for (RoutineHandle* r : {&callClaim, &m_die})
        if (*r) {
            StopCoroutine(*r);
            *r = {};
        }
    m_dead = false;
}

bool Verman_Die::canClaim() const {
    BaseAnimate* a = animate.Get();
    return m_dead && a && a->IsAnimation(stateIdleDie, 1);
}

void Verman_Die::OnKnockedDown() {
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    // Without current data the price is 0, but the kill is still recorded.
    const int gold = d ? d->price : 0;
    GamePlay_Data::ChangeMoney(gold);
    GamePlay_SpawnEnemies::EnemyKilled(gameObject(), gold);
    m_dead = true;
    // The body lies where it fell: its path follower would otherwise keep
    // it on the lane's depth and undo its step towards the camera.
    if (PathMovement* walk = gameObject()->GetComponent<PathMovement>())
        walk->Stop();
    // The length serves twice: a stateDie of 1.2 s delays stateIdleDie by 1.2 and makes IEDie wait
    // 1.2 s. Without a stateDie both are 0.
    float length = 0;
    if (BaseAnimate* a = animate.Get()) {
        a->ClearTracks();
        if (TrackEntry* e = stateDie.empty() ? nullptr : a->SetAnimation(stateDie, 1, false))
            length = e->animationDuration();
        if (!stateIdleDie.empty())
            a->AddAnimation(stateIdleDie, 1, true, length);
    }
    m_die = StartCoroutine(IEDie(length));
    callClaim = StartCoroutine(IEClaim());
}

Routine Verman_Die::IEDie(float length) {
    co_await WaitForSeconds{length};
    GamePlay_Tutorials_Map6* tutorial = GamePlay_Tutorials_Map6::Instance();
    if (tutorial && GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::normal) {
        Vector3 at = transform().position();
        at.y += kHintHeight;
        // The tutorial keeps this check beyond the call, so it captures a handle; a destroyed body
        // counts as gone, like an inactive one.
        ObjectHandle body(gameObject());
        tutorial->Hint(at, [body] {
            const GameObject* o = body.Get();
            return !o || !o->activeInHierarchy();
        });
    }
    Vector3 p = transform().position();
    p.z -= kBodyNearer;
    transform().SetPosition(p);
}

Routine Verman_Die::IEClaim() {
    co_await WaitForSecondsRealtime{kClaimTime};
    // The routine is about to finish, so its handle is dropped before Claim; a later Init then has
    // nothing to stop.
    callClaim = {};
    Claim();
}

bool Verman_Die::Execute() {
    return EnemyDeath::Execute(gameObject(), base_Healthy.Get());
}

void Verman_Die::OnPointerClick(PointerEventData&) {
    // A tap reaches one handler of the object: a living Verman's goes on to
    // the panel and the target choice, as every enemy's.
    if (!canClaim()) {
        // While stateDie still plays the enemy is dead but not yet claimable, and the tap does
        // nothing.
        if (!m_dead)
            Enemy_SelectTarget::Tapped(gameObject());
        return;
    }
    if (callClaim)
        StopCoroutine(callClaim);
    callClaim = {};
    Claim();
}

void Verman_Die::GiveBonus() {
    if (ItemTable* bar = ItemTable::Instance())
        bar->AddBonus(ItemID::hellfire, 1);
}

void Verman_Die::Claim() {
    if (!m_dead)
        return;
    // Cleared before anything else, so a second call returns above and the bonus can't be given
    // twice.
    m_dead = false;
    // The claim timer runs in real time and IEDie in game time, so in a paused or slowed game
    // IEDie may still be waiting here and would move the body after its despawn.
    if (m_die)
        StopCoroutine(m_die);
    m_die = {};
    // Read before the despawn, while the body is still in its place.
    const Vector3 body = transform().position();
    EnemyDeath::Despawn(gameObject());
    BattleServices().PlaySound("claim");

    const ItemTable* bar = ItemTable::Instance();
    GameObject* ghost = bar ? PoolingManager::GetObjectPooled("GhostEffect") : nullptr;
    PointerMove* flight = ghost ? ghost->GetComponent<PointerMove>() : nullptr;
    if (!flight) {
        if (ghost)
            ghost->SetActive(false);
        GiveBonus();
        return;
    }
    const Vector3 goal = bar->transform().position();
    // The map and the interface use different cameras, so the position is converted before the
    // flight.
    Vector3 start = PositionChanger::Change(body, "main", "ui");
    start.z = goal.z;
    ghost->transform().SetPosition(start);
    ObjectHandle ghostHandle(ghost);
    // The arrival callback needs only the ghost's handle and a static method, because this enemy
    // has already been despawned by then.
    flight->SetPoint(goal, [ghostHandle] {
        GiveBonus();
        if (GameObject* g = ghostHandle.Get())
            g->SetActive(false);
    });
}

} // namespace lw
