/*
 * Drives the dragon's scripted scenes and turns its animation into effects. Public calls start
 * routines that play a clip and wait for its length, while callbacks registered in Start react to
 * the clips themselves: they switch the burn zones, light fires, shake the camera and burn
 * targets. The scenes therefore hold only the timing, and damage follows the clip's events. The
 * visible flag is shared state that changes with flying and running clips, and hits taken are
 * handled apart from the scenes.
 */
#include "scripts/Ghidorad.h"

#include "allies/heroes/andor/Andor_ActiveSkill.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Body.h"
#include "battle/core/IBurn.h"
#include "battle/state/GamePlay_State.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/TrackEntry.h"
#include "scripts/GhidoradBurn.h"
#include "scripts/Ghidorad_Motor.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void Ghidorad::Awake() {
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_motor = Handle<Ghidorad_Motor>(gameObject()->GetComponent<Ghidorad_Motor>());
    m_body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Ghidorad::Start() {
    // The zones burn only between a breath's attack events.
    ZonesOff();
    BaseAnimate* a = m_animate.Get();
    // The flag keeps a second Start from registering the callbacks twice, which would make each
    // smash burn its targets twice.
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callbacks hold a handle instead of this, so a clip event that arrives after the dragon
    // is gone does nothing.
    Handle<Ghidorad> self(this);
    a->AddStart([self](TrackEntry& entry) {
        if (Ghidorad* g = self.Get())
            g->OnClipStart(entry);
    });
    a->AddComplete([self](TrackEntry& entry) {
        if (Ghidorad* g = self.Get())
            g->OnClipComplete(entry);
    });
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (Ghidorad* g = self.Get())
            g->OnClipEvent(entry, event);
    });
}

// Returns the clip's length for the callers to wait on. Without an animator or a track entry it is
// 0, so a scene moves on to its next step instead of stopping.
float Ghidorad::Play(const std::string& clip, bool loop) {
    BaseAnimate* a = m_animate.Get();
    TrackEntry* entry = a ? a->SetAnimation(clip, 0, loop) : nullptr;
    return entry ? entry->animationDuration() : 0.f;
}

void Ghidorad::WalkBackTo(ObjectHandle marker) {
    const GameObject* goal = marker.Get();
    Ghidorad_Motor* m = m_motor.Get();
    if (!goal || !m) {
        LW_LOG_ERROR("the dragon has no mover or no marker to walk to; it stays");
        return;
    }
    // The run clip loops because the length of the walk isn't known; the motor's callback switches
    // to idle when the move ends.
    Play(stateRunBack, true);
    Handle<Ghidorad> self(this);
    m->SetDestination(
        goal->transform().position(), false,
        [self](bool) {
            if (Ghidorad* g = self.Get())
                g->Play(g->stateIdle, true);
        },
        1);
}

void Ghidorad::RunBack() {
    WalkBackTo(posApear);
}

void Ghidorad::Hide() {
    WalkBackTo(posHide);
}

void Ghidorad::StandAt(ObjectHandle marker) {
    if (const GameObject* at = marker.Get())
        transform().SetPosition(at->transform().position());
    else
        LW_LOG_ERROR("the dragon has no marker to stand at; it stays");
}

void Ghidorad::BlowFire() {
    if (BaseAnimate* a = m_animate.Get())
        a->ForceAnimation(stateBlowFire, 1, 1);
}

RoutineHandle Ghidorad::Apear() {
    return StartCoroutine(IEApear());
}
RoutineHandle Ghidorad::Smash() {
    return StartCoroutine(IESmash());
}
RoutineHandle Ghidorad::BlowFireFirst() {
    return StartCoroutine(IEBlowFireFirst());
}
RoutineHandle Ghidorad::BlowFireSlowMotion() {
    return StartCoroutine(IEBlowFireSlowMotion());
}
RoutineHandle Ghidorad::Hit() {
    return StartCoroutine(IEHit());
}
RoutineHandle Ghidorad::Escape() {
    return StartCoroutine(IEEscape());
}

Routine Ghidorad::IEApear() {
    StandAt(posApear);
    co_await WaitForSeconds{Play(stateFlyDown, false)};
    // A looping clip still reports the length of one cycle, so this waits for a single round of
    // idle before the smash.
    co_await WaitForSeconds{Play(stateIdle, true)};
    co_await WaitForSeconds{Play(stateSmash, false)};
    Play(stateIdle, true);
    co_await WaitForSeconds{3};
}

Routine Ghidorad::IESmash() {
    co_await WaitForSeconds{Play(stateSmash, false)};
    Play(stateIdle, true);
    co_await WaitForSeconds{3};
}

Routine Ghidorad::IEBlowFireFirst() {
    // The length is kept because the wait is split: the dragon is moved to its marker 0.2 seconds
    // into the clip, then the full length is waited. A clip of 2 seconds thus takes 2.2 seconds in
    // all.
    const float flyDown = Play(stateFlyDown, false);
    co_await WaitForSeconds{0.2f};
    StandAt(posApear);
    co_await WaitForSeconds{flyDown};
    co_await WaitForSeconds{Play(stateArouse, false)};
    co_await WaitForSeconds{Play(stateIdle, true)};
    co_await WaitForSeconds{Play(stateBlowFire, false)};
    co_await WaitForSeconds{Play(stateIdle, true)};
    co_await WaitForSeconds{Play(stateSmashLeft, false)};
    co_await WaitForSeconds{Play(stateIdle, true)};
    co_await WaitForSeconds{Play(stateFlyUp, false)};
}

Routine Ghidorad::IEBlowFireSlowMotion() {
    Play(stateBlowFireDown, false);
    co_await WaitForSeconds{1};
    // The scaled frame time shrinks with the factor, so the battle slows
    // smoothly from full speed toward a tenth of it.
    for (float t = 1; t > kSlowMotionEnd;) {
        // The battle state is fetched anew each frame, as it can go away between frames; the loop
        // then stops instead of using a dead pointer.
        GamePlay_State* state = GamePlay_State::Instance();
        if (!state)
            break;
        state->SetTimeScaleMultiply(t);
        // At full speed a frame of 0.02 seconds takes the factor from 1 to 0.98. As time slows,
        // each frame takes off less, so the ramp lasts longer than the same drop would at full
        // speed.
        t -= Time::deltaTime();
        co_await WaitNextFrame{};
    }
    // Full speed comes back in one step, without a ramp.
    if (GamePlay_State* state = GamePlay_State::Instance())
        state->SetTimeScaleMultiply(1);
}

Routine Ghidorad::IEHit() {
    // The change of skin isn't made here; OnClipComplete does it when this clip ends.
    co_await WaitForSeconds{Play(stateHit, false)};
    Play(stateIdle, true);
}

Routine Ghidorad::IEEscape() {
    co_await WaitForSeconds{Play(stateArouse, false)};
    co_await WaitForSeconds{Play(stateFlyUp, false)};
}

void Ghidorad::ZonesOff() {
    if (GhidoradBurn* b = burn.Get())
        b->Active(false);
    if (GhidoradBurn* b = burnDown.Get())
        b->Active(false);
}

void Ghidorad::OnClipStart(TrackEntry& entry) {
    const std::string_view name = entry.animationName();
    if (name == stateFlyUp || name == stateRunBack)
        visible = false;
    // A breath that is cut short may never send its end event, so each clip start clears both
    // zones. The attack event of a new breath turns its zone on again.
    ZonesOff();
}

void Ghidorad::OnClipComplete(TrackEntry& entry) {
    const std::string_view name = entry.animationName();
    if (name == stateHit) {
        if (BaseAnimate* a = m_animate.Get())
            a->SetSkin(skin2Head);
    } else if (name == stateFlyDown) {
        // Visibility returns only when the landing clip completes, so the dragon doesn't count as
        // visible while still coming down.
        visible = true;
    }
}

void Ghidorad::OnClipEvent(TrackEntry& entry, const SkeletonEvent& event) {
    const std::string_view name = entry.animationName();
    if (name == stateBlowFire) {
        if (event.name == eventAttack) {
            if (GhidoradBurn* b = burn.Get())
                b->Active(true);
            // The check for an empty list must come before the pick, which needs at least one
            // index to choose from.
            if (!burnSpreadObjs.empty()) {
                const int pick = Random::Cosmetic().Range(0, int(burnSpreadObjs.size()));
                if (GameObject* fire = burnSpreadObjs[size_t(pick)].Get())
                    fire->SetActive(true);
            }
        } else if (event.name == eventEndAttack) {
            if (GhidoradBurn* b = burn.Get())
                b->Active(false);
        }
    } else if (name == stateBlowFireDown) {
        // One comparison serves both events: attack passes true and end of attack passes false,
        // while other events leave the zone as it is.
        if (GhidoradBurn* b = burnDown.Get())
            if (event.name == eventAttack || event.name == eventEndAttack)
                b->Active(event.name == eventAttack);
    } else if (event.name == eventSmash && (name == stateSmash || name == stateSmashLeft)) {
        // Both smash clips shake the camera and burn targets, but only the plain one lights the
        // fire object.
        Camera_Vibrate::Vibrate(kShakeTime);
        if (name == stateSmash)
            if (GameObject* fire = fireObj.Get())
                fire->SetActive(true);
        BurnTargets();
    }
}

// Burn takes a rate and a duration, so the total is divided by the time: 100 damage over 4 seconds
// would be passed as 25. Targets without an IBurn component are passed over.
void Ghidorad::BurnTargets() {
    for (GameObject* target : FindTargets())
        if (IBurn* b = target->GetComponent<IBurn>())
            b->Burn(kBurnID, kSmashDamage / kBurnTime, kBurnTime);
}

void Ghidorad::TakeDamage(Component* taker, const Damager&) {
    // The hit is noted before the idle check, so the skill registers even in the middle of another
    // clip. The Damager is ignored, and no health is taken off here.
    if (dynamic_cast<Andor_ActiveSkill*>(taker))
        hit = true;
    BaseAnimate* a = m_animate.Get();
    // The flinch and the hit effect appear only while idle plays on track 0, so they don't disturb
    // a scripted clip.
    if (!a || !a->IsAnimation(stateIdle, 0))
        return;
    a->ForceAnimation(stateTakeDamage, 1, 1);
    if (GameObject* source = hitSource.Get()) {
        Body* body = m_body.Get();
        Vector3 at = body ? body->centerPosition() : transform().position();
        // The effect sits at the body's centre, or at the transform when there is no body, and is
        // then shifted along z by the depth constant.
        at.z -= kHitDepth;
        PoolingManager::GetObjectPooled(source, at);
    }
}

} // namespace lw
