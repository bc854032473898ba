/*
 * Runs the Verman's stay on the map as one coroutine: wait for a wave, move in, attack in a
 * parallel coroutine, wait for a later wave, stop attacking, move away and hand over to a road
 * enemy. IEMove is shared by both moves and times itself by the clip lengths PlayOnce returns.
 */
#include "scripts/VermanMap5.h"

#include "battle/core/Body.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Map.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scripts/IVermanSkill.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void VermanMap5::Awake() {
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    body = Handle<Body>(o->GetComponent<Body>());
    skills.clear();
    // The order of components on the object sets the skill indices that IEAttack draws from.
    for (const auto& c : o->components())
        if (auto* skill = dynamic_cast<IVermanSkill*>(c.get()))
            skills.push_back(skill);
}

void VermanMap5::Start() {
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateIde, 0, true);
    StartCoroutine(IEAction());
}

float VermanMap5::PlayOnce(const std::string& state) {
    BaseAnimate* a = animate.Get();
    TrackEntry* e = a ? a->ForceAnimation(state, 0, 1) : nullptr;
    // Without an animator or a track entry the length is 0, so the waits in IEMove end without
    // delay and the sequence still goes on.
    return e ? e->animationDuration() : 0.f;
}

Routine VermanMap5::IEAction() {
    co_await WaitUntil([] { return GamePlay_Data::WaveCurrent() >= kWaveApear; });
    co_await IEMove(posApear, "apear");
    // Starts after the move in has finished, so the first skill comes 5 s after he has settled.
    attack = StartCoroutine(IEAttack());
    co_await WaitUntil([] { return GamePlay_Data::WaveCurrent() >= kWaveHide; });
    // Stopped before the move, so no new skill is started while he hides and reappears.
    StopCoroutine(attack);
    co_await IEMove(posHide, "hide");
    ApearOnRoad();
}

Routine VermanMap5::IEMove(ObjectHandle goal, const char* name) {
    if (EventLog::Enabled())
        EventLog::Record("verman_move", {{"to", name}});
    if (GameObject* g = goal.Get())
        if (Body* b = body.Get())
            b->RotateTo(g->transform().position());
    co_await WaitForSeconds{PlayOnce(stateHide)};
    // The goal is resolved again because it may have been destroyed while the hide clip played.
    // The position changes between the two clips, when he is out of sight.
    if (GameObject* g = goal.Get())
        transform().SetPosition(Extensions::ToPos2D(g->transform().position()));
    else
        LW_LOG_ERROR("the Verman of map 5 has no spot to go to: he stays where he is");
    co_await WaitForSeconds{PlayOnce(stateApear)};
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateIde, 0, true);
}

Routine VermanMap5::IEAttack() {
    for (;;) {
        co_await WaitForSeconds{kSkillWait};
        const int draw = Random::Game().Range(0, 100);
        // A draw of 59 gives index 0 and a draw of 60 gives index 1, so the split is 60 to 40.
        const size_t index = draw < kFirstSkillChance ? 0 : 1;
        // With a single skill on the object, draws from 60 up pass without an action.
        if (index < skills.size())
            skills[index]->Action();
    }
}

void VermanMap5::ApearOnRoad() {
    if (m_handedOver)
        return;
    // Set before the checks, so a failed hand-over is not tried again.
    m_handedOver = true;
    const std::vector<Road>* roads = Map::GetWays(WayType::special, MovementType::road);
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (!roads || roads->empty() || !spawner) {
        LW_LOG_ERROR("the Verman of map 5 has no special road to hand over to");
        return;
    }
    spawner->ReleaseEnemy(EnemyID::enemy13, roads->front(), 0, 0, Extensions::ToPos2D(transform().position()),
                          "verman");
}

} // namespace lw
