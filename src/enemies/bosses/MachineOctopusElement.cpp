/*
 * Carries a tentacle from hidden through risen to dead, leaving the attack itself to derived
 * classes. Start ties the rise to the knock-down of the part it depends on, or rises at once if
 * there is none, and routes skeleton events through OnEvent to the derived OnAttackEvent. The
 * body's fan-out calls Init, and the body asks CanAction before it calls Attack. Track 0 carries
 * the hide, appear and idle clips, track 1 attacks and track 3 death, so these can be controlled
 * separately.
 */
#include "enemies/bosses/MachineOctopusElement.h"

#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossBattle.h"
#include "enemies/bosses/MachineOctopus.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace lw {

void MachineOctopusElement::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!healthy)
        healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    if (!octopus)
        octopus = Handle<MachineOctopus>(gameObject()->GetComponentInParent<MachineOctopus>(true));
}

void MachineOctopusElement::Start() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    Handle<MachineOctopusElement> self(this);
    if (Base_Healthy* d = dependency.Get())
        d->onKnockedDown.Add(this, [self] {
            // The handle is checked here and again inside the delayed call, because the tentacle
            // may be gone by the time kRiseDelay has passed.
            if (MachineOctopusElement* e = self.Get())
                e->Invoke(
                    [self] {
                        if (MachineOctopusElement* t = self.Get())
                            t->Appear();
                    },
                    kRiseDelay);
        });
    else
        Appear();
    if (Base_Healthy* h = healthy.Get())
        h->onKnockedDown.Add(this, [self] {
            if (MachineOctopusElement* e = self.Get())
                e->OnKnockDown();
        });
    if (BaseAnimate* a = animate.Get())
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
            if (MachineOctopusElement* e = self.Get())
                e->OnEvent(entry, event);
        });
}

bool MachineOctopusElement::IsVisible() const {
    const Base_Healthy* d = dependency.Get();
    // The part this one depends on shields it: while that part lives, this returns false and
    // CanAction fails with it.
    return !d || !d->IsLife();
}

bool MachineOctopusElement::IsAlive() const {
    const Base_Healthy* h = healthy.Get();
    // A tentacle with no Base_Healthy counts as not alive, so it is never ready to attack.
    return h && h->IsLife();
}

bool MachineOctopusElement::CanAction() {
    return IsVisible() && IsAlive();
}

void MachineOctopusElement::Init() {
    m_risen = false;
    if (hideAction) {
        StartCoroutine(IEIdleHide());
        return;
    }
    if (BaseAnimate* a = animate.Get(); a && !stateHideIdle.empty())
        a->SetAnimation(stateHideIdle, 0, true);
}

Routine MachineOctopusElement::IEIdleHide() {
    for (;;) {
        BaseAnimate* a = animate.Get();
        TrackEntry* entry = a && !stateHideIdle.empty() ? a->SetAnimation(stateHideIdle, 0, false) : nullptr;
        const float length = entry ? entry->animationDuration() : 0;
        // The move comes only after the wait, so the clip plays out in place first. A 2 s clip
        // with 6 drawn gives 8 s before the jump. Without a clip the random part alone still
        // spaces the jumps.
        co_await WaitForSeconds{length + Random::Game().Range(5.0f, 10.0f)};
        const float x = Random::Game().Range(3.5f, 7.0f);
        const float y = Random::Game().Range(-3.0f, 3.0f);
        transform().SetPosition(Vector3{x, y, y});
    }
}

void MachineOctopusElement::Splash() {
    if (!soundWater.empty())
        BattleServices().PlaySound(soundWater);
    if (GameObject* w = waveObj.Get())
        w->SetActive(true);
}

void MachineOctopusElement::Appear() {
    // Ends the roaming loop first; left running, it would put the hide clip back on track 0 and
    // move the risen tentacle elsewhere.
    StopAllCoroutines();
    m_risen = true;
    Splash();
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateAppear.empty() ? a->SetAnimation(stateAppear, 0, false) : nullptr;
    // The idle is queued with the appear clip's length as its delay, so a 1.5 s clip hands over
    // after 1.5 s; with no appear clip the delay is 0.
    if (a && !stateIdle.empty())
        a->AddAnimation(stateIdle, 0, true, entry ? entry->animationDuration() : 0);
}

void MachineOctopusElement::ForceAttack(const std::string& state) {
    // Attacks use track 1, which leaves the idle loop on track 0 in place beneath them.
    if (BaseAnimate* a = animate.Get(); a && !state.empty())
        a->ForceAnimation(state, 1, 1);
}

void MachineOctopusElement::OnEvent(TrackEntry& entry, const SkeletonEvent& event) {
    if (!eventDie.empty() && event.name == eventDie)
        Splash();
    // The event is passed on even when it has just caused a splash, so derived classes see every
    // event and must filter by name themselves.
    OnAttackEvent(entry, event);
}

void MachineOctopusElement::OnKnockDown() {
    RecordBossPartDied(MachineOctopus::kBossName, gameObject()->name);
    if (BaseAnimate* a = animate.Get()) {
        if (!stateDie.empty())
            a->SetAnimation(stateDie, 3, false);
        // Clears the idle and attack tracks so they no longer mix with the death clip. Track 3 is
        // left out on purpose: clearing it would remove the clip just set.
        for (int track : {0, 1, 2})
            a->ClearTrack(track);
    }
    if (MachineOctopus* body = octopus.Get())
        body->Hit();
}

} // namespace lw
