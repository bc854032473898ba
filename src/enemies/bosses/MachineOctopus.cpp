/*
 * Runs a sea boss's body as a chain of routines driven by outside signals. Start hooks the wave
 * signal, the skeleton's events and the body's knock-down. The wave signal starts the main
 * routine, which surfaces, dives, switches the tentacles on and then loops, choosing one ready
 * tentacle per round and calling its Attack without waiting for the attack to finish. The
 * knock-down stops whatever routine is running and replaces it with the death routine, which ends
 * by despawning the whole object.
 */
#include "enemies/bosses/MachineOctopus.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/MachineOctopusElement.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void MachineOctopus::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!healthy)
        healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    std::vector<MachineOctopusElement*> found;
    gameObject()->GetComponentsInChildren<MachineOctopusElement>(found, true);
    // The list is cleared before it is refilled, so running Awake again cannot leave an element in
    // it twice.
    elements.clear();
    for (MachineOctopusElement* e : found)
        elements.emplace_back(e);
    // At most every element can be ready at once, so this capacity lets the pick loop refill
    // m_ready without allocating.
    m_ready.reserve(elements.size());
}

void MachineOctopus::Start() {
    Setup();
    // Setup above runs on each Start, but the subscriptions below are made once; a second set
    // would handle each signal twice.
    if (m_subscribed)
        return;
    m_subscribed = true;
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onWaveChanged.Add<&MachineOctopus::OnWaveChanged>(this);
    // The callbacks hold a handle, not a raw this, and do nothing once the component it refers to
    // is gone.
    Handle<MachineOctopus> self(this);
    if (BaseAnimate* a = animate.Get())
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& event) {
            if (MachineOctopus* o = self.Get())
                o->OnEvent(event);
        });
    if (Base_Healthy* h = healthy.Get())
        h->onKnockedDown.Add(this, [self] {
            if (MachineOctopus* o = self.Get()) {
                o->m_count.Remove();
                RecordBossPhase(kBossName, "dead");
                // The stop must come before IEDie starts, or it would end the death routine too.
                // It also ends the attack loop, so no further tentacle is picked.
                o->StopAllCoroutines();
                o->StartCoroutine(o->IEDie());
            }
        });
}

void MachineOctopus::Setup() {
    if (BaseAnimate* a = animate.Get(); a && !stateIdleHide.empty())
        a->SetAnimation(stateIdleHide, 0, true);
    for (const ObjectHandle& t : tentacles)
        if (GameObject* o = t.Get())
            o->SetActive(false);
}

void MachineOctopus::Init() {
    m_count.Add();
}

void MachineOctopus::Hit() {
    BattleServices().PlaySound("octopus_hit");
}

void MachineOctopus::OnWaveChanged(int waveCurrent, int maxWave) {
    // The flag makes this a one-time start: a repeated signal for the same wave does not run a
    // second attack loop.
    if (!m_woke && waveCurrent == waveAction) {
        m_woke = true;
        StartCoroutine(IEAction());
    }
    if (!m_deadlineStarted && maxWave > 0 && waveCurrent == maxWave) {
        m_deadlineStarted = true;
        StartCoroutine(IECheckEnd(healthy, kBossName, "ghidorad_arouse"));
    }
}

void MachineOctopus::OnEvent(const SkeletonEvent& event) {
    if (eventUp.empty() || event.name != eventUp)
        return;
    BattleServices().PlaySound("water_3");
    if (GameObject* w = waveObj.Get())
        w->SetActive(true);
}

// Returns the clip's length in seconds, or 0 when there is no skeleton, no state name or no track
// entry. Callers skip their wait on 0, so a missing clip shortens the sequence instead of blocking
// it.
float MachineOctopus::Play(const std::string& state, bool loop) {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !state.empty() ? a->SetAnimation(state, 0, loop) : nullptr;
    return entry ? entry->animationDuration() : 0;
}

Routine MachineOctopus::IEAction() {
    Camera_Vibrate::Vibrate(kShake);
    if (const float appear = Play(stateAppear, false); appear > 0)
        co_await WaitForSeconds{appear};
    Play(stateIdle, true);
    co_await WaitForSeconds{kSurfaced};
    if (const float down = Play(stateDown, false); down > 0)
        co_await WaitForSeconds{down};
    Play(stateIdleHide, true);
    for (const ObjectHandle& t : tentacles)
        if (GameObject* o = t.Get())
            o->SetActive(true);
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->Init();
    RecordBossPhase(kBossName, "woke");
    co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    for (;;) {
        // The list holds raw pointers, so it is rebuilt for each pick and used before the next
        // co_await, never across one.
        m_ready.clear();
        for (const Handle<MachineOctopusElement>& h : elements)
            if (MachineOctopusElement* e = h.Get(); e && e->gameObject()->activeInHierarchy() && e->CanAction())
                m_ready.push_back(e);
        if (!m_ready.empty()) {
            MachineOctopusElement* chosen = m_ready[size_t(Random::Game().Range(0, int(m_ready.size())))];
            RecordBossAction(kBossName, chosen->gameObject()->name);
            chosen->Attack();
        }
        // This wait also runs when nothing was ready; without it the endless loop would spin
        // without ever giving the frame back.
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    }
}

Routine MachineOctopus::IEDie() {
    if (const float length = Play(stateDie, false); length > 0)
        co_await WaitForSeconds{length};
    DespawnBoss(gameObject());
}

} // namespace lw
