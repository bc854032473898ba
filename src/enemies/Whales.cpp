/*
 * Drives a set piece through an endless animation cycle once the wave counter is high enough.
 * IEAction does the timing, Play starts each state on track 0 and returns how long to wait for it,
 * and the attack state's event calls Fire, which launches a ball with the enemy kinds gathered in
 * Awake and the chosen road. The routine never calls Fire itself, so an attack animation without
 * an event fires nothing.
 */
#include "enemies/Whales.h"

#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EnemyDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/WhalesBall.h"

namespace lw {

void Whales::Awake() {
    if (!animate.Get())
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    // Built once, with null entries dropped; later changes to dataSpawns do not reach the balls.
    m_kinds.clear();
    for (const EnemyDatabase* d : dataSpawns)
        if (d)
            m_kinds.push_back(d->enemyID);
}

void Whales::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Whales> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            Whales* w = self.Get();
            // The listener hears events of other states too, so both the track and the state name
            // are checked.
            if (w && entry.trackIndex() == 0 && entry.animationName() == w->stateAttack)
                w->Fire();
        });
    }
    StartCoroutine(IEAction());
}

float Whales::Play(const std::string& state, bool loop) {
    BaseAnimate* a = animate.Get();
    if (!a || state.empty())
        return 0;
    TrackEntry* e = loop ? a->SetAnimation(state, 0, true) : a->SetAnimation(state, 0, false);
    // A looping state returns 0, as does one that could not be played, so only one-shot states add
    // to a wait.
    return e && !loop ? e->animationDuration() : 0;
}

Routine Whales::IEAction() {
    Play(stateIdle, true);
    // The comparison is at least, not equal, so a counter that is already past waveAction starts
    // the cycle at once.
    co_await WaitUntil([this] { return GamePlay_Data::WaveCurrent() >= waveAction; });
    for (;;) {
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
        if (GameObject* b = bubbles.Get())
            b->SetActive(true);
        co_await WaitForSeconds{kBubbles};
        if (GameObject* b = bubbles.Get())
            b->SetActive(false);
        co_await WaitForSeconds{Play(stateAppear, false)};
        Play(stateIdle_Attack, true);
        co_await WaitForSeconds{kIdleAttack};
        // A 1.5 s attack waits 2.5 s in all; an attack that cannot play still waits the 1 s.
        co_await WaitForSeconds{Play(stateAttack, false) + kAfterAttack};
        co_await WaitForSeconds{Play(stateDisappear, false)};
        Play(stateIdle, true);
    }
}

void Whales::Fire() {
    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::road);
    // The road is checked before a ball is taken, so a bad index costs no spawn.
    if (!roads || pathIndex < 0 || pathIndex >= int(roads->size())) {
        LW_LOG_ERROR("the whales' road is not on the map; no ball is fired");
        return;
    }
    const GameObject* from = posAttack.Get();
    const GameObject* to = posFire.Get();
    GameObject* shot = ProjectileSources::Spawn(ballSource, (from ? from : gameObject())->transform().position());
    WhalesBall* ball = shot ? shot->GetComponent<WhalesBall>() : nullptr;
    if (!ball) {
        // A spawned object without a WhalesBall is switched off again, so it does not stay on the
        // map.
        if (shot)
            shot->SetActive(false);
        return;
    }
    // Counts only balls that are really fired, after both early returns.
    ++m_shots;
    ball->Fire((to ? to : gameObject())->transform().position(), m_kinds, (*roads)[size_t(pathIndex)]);
}

} // namespace lw
