/*
 * Runs two endless coroutines that only start animations, while the effects hang on callbacks
 * registered in Start. An event of the buff clip casts the buff, an event of the transformation
 * clip releases the replacement, and the end of that clip removes the object. The flags m_standing
 * and m_spawned keep these steps from repeating, whichever of event, clip end or missing clip
 * comes first.
 */
#include "scripts/Vermando.h"

#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Map.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyDatabase.h"
#include "enemies/BuffVermando.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {
namespace {

// The map's own road of that path object, which outlives the enemy that walks it.
const Road* VermandoRoad(const std::string& name) {
    // The path object only identifies the road: its lanes are compared with the map's roads of the
    // same way type and type. The result points into the map's own list, and is null when the map,
    // the object, its Path or an equal road is missing.
    Map* map = Map::Instance();
    GameObject* object = map ? map->gameObject()->Find("Paths/" + name) : nullptr;
    Path* p = object ? object->GetComponent<Path>() : nullptr;
    if (!p)
        return nullptr;
    const std::vector<Road>* roads = Map::GetWays(p->wayType, p->type);
    if (!roads)
        return nullptr;
    const std::vector<Lane>& lanes = p->GetPath();
    for (const Road& road : *roads)
        if (road == lanes)
            return &road;
    return nullptr;
}

} // namespace

void Vermando::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Vermando::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    // The callbacks capture a handle instead of this, so one that fires after the component is
    // gone finds null and returns.
    Handle<Vermando> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        Vermando* v = self.Get();
        if (!v)
            return;
        if (entry.trackIndex() == kTrackTransform && entry.animationName() == v->stateTransform)
            v->Spawn();
        else if (entry.trackIndex() == kTrackAction && entry.animationName() == v->stateBuff)
            v->Buff();
    });
    a->AddComplete([self](TrackEntry& entry) {
        Vermando* v = self.Get();
        if (v && v->m_standing && entry.trackIndex() == kTrackTransform && entry.animationName() == v->stateTransform)
            v->Transformed();
    });
}

Vector3 Vermando::posCheck() const {
    return transform().position();
}

void Vermando::Init() {
    // Stopping both first lets Init run again without two copies of a sequence playing side by
    // side.
    StopCoroutine(m_idle);
    StopCoroutine(m_action);
    m_idle = StartCoroutine(IEIdle());
    m_action = StartCoroutine(IEAction());
}

Routine Vermando::IEIdle() {
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateIdle, kTrackIdle, true);
    for (;;) {
        // A missing animator ends this wait at once; the random pause below then keeps the loop
        // from spinning.
        co_await WaitUntil([this] {
            BaseAnimate* a = animate.Get();
            return !a || a->IsAnimation(stateIdle, kTrackIdle);
        });
        BaseAnimate* a = animate.Get();
        TrackEntry* joke = a ? a->ForceAnimation(stateJoke, kTrackAction, 1) : nullptr;
        // The clip's length is waited out before the pause: a joke of 2 s and a drawn pause of 12
        // s bring the next pass 14 s after the joke began.
        co_await WaitForSeconds{joke ? joke->animationDuration() : 0.f};
        co_await WaitForSeconds{Random::Cosmetic().Range(kJokeWaitMin, kJokeWaitMax)};
    }
}

Routine Vermando::IEAction() {
    for (;;) {
        BaseAnimate* a = animate.Get();
        TrackEntry* buff = a ? a->ForceAnimation(stateBuff, kTrackAction, 1) : nullptr;
        co_await WaitForSeconds{buff ? buff->animationDuration() : 0.f};
        co_await WaitForSeconds{Random::Game().Range(kBuffWaitMin, kBuffWaitMax)};
    }
}

void Vermando::Buff() {
    for (GameObject* enemy : FindTargets())
        BuffVermando::Force(enemy, kBuffTime);
    BattleServices().PlaySound("vermando_buff");
}

void Vermando::Standup() {
    if (m_standing || !gameObject()->activeInHierarchy())
        return;
    // Set before the clip starts, because the completion callback ignores the clip while this is
    // false.
    m_standing = true;
    BaseAnimate* a = animate.Get();
    if (!a || !a->ForceAnimation(stateTransform, kTrackTransform, 1))
        Transformed();
}

void Vermando::Spawn() {
    if (m_spawned)
        return;
    // Set before the checks, so a release that fails is logged once and not tried again when the
    // clip ends.
    m_spawned = true;
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    const Road* road = VermandoRoad(path);
    if (!spawner || !databaseSpawn || !road) {
        LW_LOG_ERROR("the Vermando's replacement has no " + std::string(!databaseSpawn ? "enemy kind"
                                                                        : !road        ? "road '" + path + "'"
                                                                                       : "spawner"));
        return;
    }
    spawner->ReleaseEnemy(databaseSpawn->enemyID, *road, 0, 0, Extensions::ToPos2D(transform().position()), "vermando");
}

void Vermando::Transformed() {
    // Does nothing when an event has already released the replacement. It comes before the despawn
    // because it reads this object's position.
    Spawn();
    m_standing = false;
    StopCoroutine(m_idle);
    StopCoroutine(m_action);
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
}

} // namespace lw
