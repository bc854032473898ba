/*
 * Plays an attack clip and lets the clip's events set off the effect, in three variants: a spaced
 * volley, a blow to everything found, and a single shot. Attack calls BeforeAttack, then starts
 * the routine that forces the clip on track 1; the callbacks subscribed in Start pass an event to
 * OnAttackEvent only while the entry's name matches stateAttack. The returned routine lasts as
 * long as the clip, so a caller can wait on it, while the volley runs in a routine of its own.
 */
#include "enemies/bosses/Pinett_Attacks.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IDamageable.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/ParticleInteract.h"
#include "towers/projectiles/GhostPinett.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RootsPinett.h"
#include "towers/projectiles/SkullPinett.h"

namespace lw {
namespace {

bool HoldsTowerPinettAttacks(const GameObject* o) {
    const ITowerPointLock* point = o ? o->GetComponent<ITowerPointLock>() : nullptr;
    return point && point->TopTowerPosition();
}

// An unset handle or one whose object is gone gives the fallback; the callers pass the attacker's
// own position.
Vector3 PositionPinettAttacks(const ObjectHandle& h, Vector3 fallback) {
    const GameObject* o = h.Get();
    return o ? o->transform().position() : fallback;
}

} // namespace

void Pinett_AttackBase::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_found.reserve(kReservedFound);
}

void Pinett_AttackBase::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    // The flag keeps a repeated Start from adding the callbacks again, which would answer each
    // event twice. The callbacks hold a handle instead of a bare pointer, so one that outlives the
    // component does nothing.
    m_subscribed = true;
    Handle<Pinett_AttackBase> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        if (Pinett_AttackBase* s = self.Get(); s && s->IsAttack(entry))
            s->OnAttackEvent();
    });
    a->AddStart([self](TrackEntry& entry) {
        if (Pinett_AttackBase* s = self.Get())
            s->OnTrackStart(entry);
    });
    a->AddComplete([self](TrackEntry& entry) {
        if (Pinett_AttackBase* s = self.Get())
            s->OnTrackComplete(entry);
    });
}

bool Pinett_AttackBase::IsAttack(const TrackEntry& entry) const {
    // An empty stateAttack matches nothing, so an entry without a name can't pass for the attack.
    return !stateAttack.empty() && entry.animationName() == stateAttack;
}

RoutineHandle Pinett_AttackBase::Attack() {
    // Runs before the routine starts, so that a target chosen there is in place when the clip
    // raises its event.
    BeforeAttack();
    return StartCoroutine(IEAttack());
}

Routine Pinett_AttackBase::IEAttack() {
    BaseAnimate* a = animate.Get();
    // Without an animator, a clip name or a track entry the routine ends without waiting, and the
    // caller sees the attack as over.
    TrackEntry* entry = a && !stateAttack.empty() ? a->ForceAnimation(stateAttack, 1, 1) : nullptr;
    if (entry)
        co_await WaitForSeconds{entry->animationDuration()};
}

void Pinett_GhostAttack::Start() {
    Pinett_AttackBase::Start();
    Snow(false);
}

void Pinett_GhostAttack::Snow(bool on) {
    if (ParticleInteract* s = snow.Get())
        s->Activate(on);
}

void Pinett_GhostAttack::OnTrackStart(TrackEntry& entry) {
    // An entry with an empty name brings no other clip, so it leaves the snow as it is.
    if (!IsAttack(entry) && !entry.animationName().empty())
        Snow(false);
}

void Pinett_GhostAttack::OnTrackComplete(TrackEntry& entry) {
    if (IsAttack(entry))
        Snow(false);
}

void Pinett_GhostAttack::OnAttackEvent() {
    Snow(true);
    BattleServices().PlaySound("pinett_ghostAttack");
    StartCoroutine(IEVolley());
}

Routine Pinett_GhostAttack::IEVolley() {
    FindTargets(m_found);
    for (int i = 0; i < kGhosts; ++i) {
        // The wait comes before each ghost but the first: with kGhosts at 4 and kVolleyStep at
        // 0.05 the last one leaves about 0.15 s after the first.
        if (i > 0)
            co_await WaitForSeconds{kVolleyStep};
        RandomSource& random = Random::Game();
        const Vector3 from = PositionPinettAttacks(posAttack, transform().position());
        // The shift is drawn before the spawn, so a ghost that can't be made still uses up two
        // draws of the game's random source.
        const float dx = random.Range(-kSpread, kSpread);
        const float dy = random.Range(-kSpread, kSpread);
        GameObject* shot = ghostSource.empty()
                               ? nullptr
                               : ProjectileSources::Spawn(ghostSource, Vector3{from.x + dx, from.y + dy, from.z});
        GhostPinett* ghost = shot ? shot->GetComponent<GhostPinett>() : nullptr;
        if (!ghost)
            continue;
        ghost->layerOpponent = LayerOpponent();
        ghost->damager = Damager(kDamage);
        ghost->timeFreeze = kFreeze;
        // The list was taken at the volley's start: a target gone since
        // sends its ghost nowhere (Fire switches it off).
        if (size_t(i) < m_found.size()) {
            ghost->Fire(m_found[size_t(i)]);
        } else {
            // With three targets in the list, ghosts 0 to 2 take them and ghost 3 comes here. The
            // drawn y also serves as z.
            const float x = random.Range(-4.f, 9.f);
            const float y = random.Range(-6.f, 6.f);
            ghost->Fire(Vector3{x, y, y});
        }
    }
}

void Pinett_RootsAttack::BeforeAttack() {
    // Both handles are dropped before the search, so an attack that finds no tower can't reuse the
    // target or marker of an earlier one whose event never came.
    target.Reset();
    hintObj.Reset();
    FindTargets(m_found);
    for (GameObject* o : m_found)
        if (HoldsTowerPinettAttacks(o)) {
            target = ObjectHandle(o);
            if (!hintSource.empty())
                hintObj = ObjectHandle(ProjectileSources::Spawn(hintSource, o, Vector3{0, 0, 0.3f}));
            break;
        }
}

void Pinett_RootsAttack::OnAttackEvent() {
    Camera_Vibrate::Vibrate(kShake);
    if (GameObject* point = target.Get()) {
        // The tower is checked again because it may have been lost between BeforeAttack and this
        // event.
        if (HoldsTowerPinettAttacks(point)) {
            GameObject* made = rootsSource.empty() ? nullptr : ProjectileSources::Spawn(rootsSource);
            if (RootsPinett* roots = made ? made->GetComponent<RootsPinett>() : nullptr)
                roots->Attack(point, hintObj.Get());
        } else if (GameObject* hint = hintObj.Get()) {
            // No roots grow on a point that lost its towers: its marker goes
            // back to the pool instead of staying on the point.
            hint->SetActive(false);
        }
    }
    // From here a second event in the same clip finds no target, so it can't grow roots twice; it
    // still shakes, hits and plays the sound.
    target.Reset();
    hintObj.Reset();
    // The list is taken anew for the blow, since units may have come or gone since BeforeAttack
    // filled it.
    FindTargets(m_found);
    const Damager blow(kDamage);
    for (GameObject* unit : m_found)
        if (IDamageable* d = unit->GetComponent<IDamageable>())
            d->TakeDamage(this, blow);
    BattleServices().PlaySound("pinett_rootsAttack");
}

void Pinett_SkullAttack::OnAttackEvent() {
    // The target is chosen at the event and not in BeforeAttack, so the choice fits the field at
    // the moment of the shot.
    GameObject* best = FindTarget();
    if (best && !skullSource.empty())
        if (GameObject* shot =
                ProjectileSources::Spawn(skullSource, PositionPinettAttacks(posAttack, transform().position())))
            if (SkullPinett* skull = shot->GetComponent<SkullPinett>()) {
                skull->damager = Damager(kDamage);
                skull->Fire(best);
            }
    BattleServices().PlaySound("pinett_skullAttack");
}

} // namespace lw
