/*
 * Runs the Captain as a bystander who strolls between points and reacts when a wave is called. Up
 * to kLastFightWave he plays a fight clip; after that he plays an angry one, whose completion
 * leads through Replace to Spawn, which releases an enemy where he stood. m_replaced makes that
 * change happen once. Strolling begins only when Init is called, not in Start.
 */
#include "scripts/Captain.h"

#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Path.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyDatabase.h"
#include "data/GameDatas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneInstance.h"
#include "scripts/Captain_Motor.h"
#include "shell/BaseAnimate.h"

namespace lw {

Captain* Captain::Instance() {
    return SceneInstance<Captain>::Get();
}

void Captain::Awake() {
    SceneInstance<Captain>::Set(this);
    GameObject* o = gameObject();
    m_animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    m_motor = Handle<Captain_Motor>(o->GetComponent<Captain_Motor>());
    // With this hero already unlocked the Captain has no place in the battle, so he is removed as
    // he wakes.
    if (GameDatas::IsUnlockedHero(HeroID::dylan)) {
        if (ObjectInit* init = o->GetComponent<ObjectInit>())
            init->DestroyObject();
        else
            o->SetActive(false);
    }
}

void Captain::Start() {
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->onCallWave.Add<&Captain::OnCallWave>(this);
    if (BaseAnimate* a = m_animate.Get()) {
        Handle<Captain> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            if (Captain* c = self.Get())
                c->OnAnimationComplete(entry);
        });
    }
}

void Captain::OnDestroy() {
    SceneInstance<Captain>::Clear(this);
}

void Captain::Init() {
    // Stops an earlier stroll first, so a second Init does not leave two routines moving him.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

Routine Captain::IEAction() {
    for (;;) {
        // The roll is 0 to 99, so kChanceMove is a percentage. The wait follows whether or not he
        // moves.
        if (Random::Game().Range(0, 100) < kChanceMove)
            if (Captain_Motor* m = m_motor.Get())
                m->SetDestination(GetDestination());
        co_await WaitForSeconds{kStrollWait};
    }
}

Vector3 Captain::GetDestination() {
    if (pointsMove.empty())
        return transform().position();
    if (indexPointMove < 0 || indexPointMove >= int(pointsMove.size()))
        indexPointMove = 0;
    const GameObject* point = pointsMove[size_t(indexPointMove)].Get();
    // Takes the points in turn: with three of them 0, 1, 2, then 0 again. The index advances even
    // when the point is gone, and he then stays where he is for that turn.
    indexPointMove = (indexPointMove + 1) % int(pointsMove.size());
    return point ? point->transform().position() : transform().position();
}

bool Captain::IsAction() {
    BaseAnimate* a = m_animate.Get();
    return a && (a->IsAnimation(stateFight, 2) || a->IsAnimation(stateAngry, 2));
}

void Captain::Joke() {
    if (BaseAnimate* a = m_animate.Get())
        a->ForceAnimation(stateJoke, 3, 1);
    BattleServices().PlaySound("dylan_voice4");
}

void Captain::OnCallWave() {
    if (!gameObject()->activeInHierarchy() || m_replaced)
        return;
    BaseAnimate* a = m_animate.Get();
    if (GamePlay_Data::WaveCurrent() <= kLastFightWave) {
        if (a)
            a->ForceAnimation(stateFight, 2, 1);
        return;
    }
    // Replace normally waits for the angry clip to complete; if the clip did not start, no
    // completion would come.
    if (!a || !a->ForceAnimation(stateAngry, 2, 1)) {
        LW_LOG_WARN("the Captain has no angry clip; he is replaced at once");
        Replace();
    }
}

void Captain::OnAnimationComplete(TrackEntry& entry) {
    if (entry.trackIndex() == 2 && entry.animationName() == stateAngry)
        Replace();
}

void Captain::Replace() {
    if (m_replaced)
        return;
    m_replaced = true;
    // Spawn reads the position from the transform, so it is saved before the object is retired and
    // written back afterwards. Either way of retiring it must leave this component usable for the
    // lines below.
    const Vector3 at = transform().position();
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
    transform().SetPosition(at);
    Spawn();
}

void Captain::Spawn() {
    const Vector3 at = transform().position();
    // The start point moves to where he stood before GetRoad is called; keep this order, as a road
    // that begins at that point would otherwise start from its old place.
    if (GameObject* p = startPoint.Get())
        p->transform().SetPosition(at);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    Path* road = path.Get();
    if (!spawner || !databaseSpawn || !road) {
        LW_LOG_ERROR("the Captain's replacement has no spawner, enemy kind or road; nobody takes his place");
        return;
    }
    m_road = road->GetRoad();
    spawner->ReleaseEnemy(databaseSpawn->enemyID, m_road, 0, 0, at, "captain");
    BattleServices().PlaySound("dylan_voice4");
}

} // namespace lw
