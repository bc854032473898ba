/*
 * Runs a stage boss from two wave calls, one starting the snow routine and the other the wake-up
 * routine. Both belong to the same component, and each call stops the running routines first, so
 * the two do not overlap. The snow routine only plays the alert clip; the throwing happens in
 * OnEvent when that clip raises an event. Init and OnDestroyObject keep the enemy count in
 * balance.
 */
#include "enemies/bosses/Pinett.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/camera/Camera_View.h"
#include "battle/core/IMovement.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Path.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/PinettSnow.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {
namespace {

// A missing camera view counts as not moving, so the waits in IEWakeup end instead of hanging.
bool CameraMovingPinett() {
    const Camera_View* view = Camera_View::Instance();
    return view && view->activate();
}

} // namespace

void Pinett::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Pinett::Start() {
    sleep = true;
    // A path set beforehand wins over the name. If several roads share the name, the last one
    // found is kept.
    if (!path && !pathName.empty()) {
        std::vector<Path*> roads;
        Engine::Current()->FindObjectsOfType(roads);
        for (Path* road : roads)
            if (road->gameObject()->name == pathName)
                path = Handle<Path>(road);
    }
    if (m_subscribed)
        return;
    // Guards against a second Start, which would double the subscriptions and so the snowballs
    // thrown per event.
    m_subscribed = true;
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->onCallWave.Add<&Pinett::OnCallWave>(this);
    Handle<Pinett> self(this);
    if (BaseAnimate* a = animate.Get())
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
            if (Pinett* p = self.Get())
                p->OnEvent(entry, event);
        });
}

void Pinett::Init() {
    m_count.Add();
    sleep = false;
    RecordBossPhase(kBossName, "woke");
}

void Pinett::OnDestroyObject() {
    if (!m_count.counted())
        return;
    m_count.Remove();
    RecordBossPhase(kBossName, "dead");
}

void Pinett::OnCallWave() {
    const int wave = GamePlay_Data::WaveCurrent();
    if (wave == kWaveSnow) {
        StopAllCoroutines();
        StartCoroutine(IESnow());
    } else if (wave == kWaveWake) {
        StopAllCoroutines();
        StartCoroutine(IEWakeup());
    }
}

void Pinett::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    if (!stateAlert.empty() && entry.animationName() == stateAlert) {
        Spawn();
    } else if (!stateWakeup.empty() && entry.animationName() == stateWakeup) {
        Camera_Vibrate::Vibrate(kShake);
        BattleServices().PlaySound("explosive_type1");
    }
}

// Does nothing unless a road with lanes, an enemy list and a snowball source are all present; the
// random draws index into the first two.
void Pinett::Spawn() {
    Path* p = path.Get();
    if (!p || p->GetPath().empty() || dataSpawns.empty() || snowSource.empty())
        return;
    RandomSource& random = Random::Game();
    for (int i = 0; i < kSnowballs; ++i) {
        const std::vector<Lane>& lanes = p->GetPath();
        const int lane = random.Range(0, int(lanes.size()));
        // An empty lane has no first point to throw from. It still uses up its turn, so fewer than
        // 3 balls may fly.
        if (lanes[size_t(lane)].empty())
            continue;
        const Vector3 start = lanes[size_t(lane)].front();
        GameObject* ball = ProjectileSources::Spawn(snowSource, Vector3{start.x, start.y + kThrowHeight, start.z});
        PinettSnow* snow = ball ? ball->GetComponent<PinettSnow>() : nullptr;
        if (!snow)
            continue;
        snow->enemyID = dataSpawns[size_t(random.Range(0, int(dataSpawns.size())))];
        snow->Throw(path, lane);
    }
}

Routine Pinett::IESnow() {
    co_await WaitEndOfFrame{};
    for (;;) {
        co_await WaitForSeconds{Random::Game().Range(kSnowMin, kSnowMax)};
        BaseAnimate* a = animate.Get();
        // Without an animator or a clip there is nothing to wait for, and the loop goes on to the
        // next long pause.
        TrackEntry* entry = a && !stateAlert.empty() ? a->ForceAnimation(stateAlert, 2, 1) : nullptr;
        if (entry)
            co_await WaitForSeconds{entry->animationDuration()};
    }
}

Routine Pinett::IEWakeup() {
    Camera_View::ViewIn(transform().position(), kZoomSpeed, kZoom);
    co_await WaitWhile([] { return CameraMovingPinett(); });
    if (GameObject* w = wall.Get())
        w->SetActive(false);
    BattleServices().PlaySound("pinett_appear");
    if (BaseAnimate* a = animate.Get(); a && !stateWakeup.empty())
        if (TrackEntry* entry = a->SetAnimation(stateWakeup, 1, false))
            co_await WaitForSeconds{entry->animationDuration()};
    // ObjectInit starts the whole object's spawn fan-out; without it Init is called directly, so
    // the boss is still counted and woken.
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->Init();
    else
        Init();
    co_await WaitForSeconds{kAfterWake};
    Camera_View::ViewOut(Vector3{}, 1);
    co_await WaitWhile([] { return CameraMovingPinett(); });
    for (;;) {
        // An empty list or a lost flag skips the order for this round, but the wait below still
        // runs, so the loop does not spin.
        if (!flags.empty())
            if (const GameObject* flag = flags[size_t(Random::Game().Range(0, int(flags.size())))].Get())
                if (IMovement* motor = gameObject()->GetComponent<IMovement>()) {
                    // The flag's own z is dropped and its y used instead: a flag at (3, -2, 0)
                    // gives the destination (3, -2, -2).
                    const Vector3 at = flag->transform().position();
                    motor->SetDestination(Vector3{at.x, at.y, at.y}, {}, 1);
                }
        co_await WaitForSeconds{Random::Game().Range(kRoamMin, kRoamMax)};
    }
}

} // namespace lw
