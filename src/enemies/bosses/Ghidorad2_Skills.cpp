/*
 * Implements the four attacks on one pattern: CanAttack asks the finder for a target, IEAction
 * plays a clip and waits for its end, and the damage or the shot comes from OnEvent while that
 * clip plays. Targets are searched again at the event, because units may have moved or died since
 * the choice. The two fire skills launch a projectile that carries the damage, while smash and
 * tail hit the units found directly.
 */
#include "enemies/bosses/Ghidorad2_Skills.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IBurn.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/Ghidorad2_Destroy.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/BallGhidorad.h"
#include "towers/projectiles/BurnBall.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {
namespace {

// The skill's sibling component of type T, unless the template set one.
template <class T> void FindOwnGhidorad2Skills(Component* skill, Handle<T>& out) {
    if (!out)
        out = Handle<T>(skill->gameObject()->GetComponent<T>());
}

// Sets z to y, so what stands lower on the map is drawn nearer the camera: a point at (2, 3, 0)
// becomes (2, 3, 3). Without the point, the fallback is used.
Vector3 OnDepthGhidorad2Skills(const ObjectHandle& point, Vector3 fallback) {
    const GameObject* p = point.Get();
    const Vector3 at = p ? p->transform().position() : fallback;
    return Vector3{at.x, at.y, at.y};
}

} // namespace

void Ghidorad2_BlowFireAction::Awake() {
    // The base Awake finds the skeleton that Start later subscribes to, so an override must keep
    // this call.
    Ghidorad2_SkillAction::Awake();
    FindOwnGhidorad2Skills(this, findTarget);
    FindOwnGhidorad2Skills(this, destroy);
}

bool Ghidorad2_BlowFireAction::CanAttack() {
    const Ghidorad2_Destroy* d = destroy.Get();
    Ghidorad2_BlowFireAction_FindTarget* finder = findTarget.Get();
    // Open only on the first life; the fire ghost asks for 1 life instead, so the two are never
    // available together. The cheap tests come first and spare the search.
    return d && d->Healthy() == 2 && finder && finder->FindTarget();
}

Routine Ghidorad2_BlowFireAction::IEAction() {
    if (const float length = Force(stateBlowFire); length > 0)
        co_await WaitForSeconds{length};
}

void Ghidorad2_BlowFireAction::OnEvent(TrackEntry& entry, const SkeletonEvent& event) {
    if (!Playing(entry, stateBlowFire) || event.name != eventAttack)
        return;
    BattleServices().PlaySound("ghidorad_blowFire");
    Ghidorad2_BlowFireAction_FindTarget* finder = findTarget.Get();
    // May find nobody although CanAttack did; the sound has then played, but no ball is spawned.
    GameObject* target = finder ? finder->FindTarget() : nullptr;
    if (!target || burnBallSource.empty())
        return;
    GameObject* shot =
        ProjectileSources::Spawn(burnBallSource, OnDepthGhidorad2Skills(posAttack, transform().position()));
    BurnBall* ball = shot ? shot->GetComponent<BurnBall>() : nullptr;
    if (!ball)
        return;
    // Damage and target layer are filled in before Fire sends the ball off.
    ball->damager = Damager(kDamage);
    ball->damagerBurn = Damager(kBurn);
    ball->layerTarget = finder->layerOpponent;
    const GameObject* head = posAttackHead.Get();
    // The ball is spawned at posAttack but its flight starts from the head point when there is
    // one.
    ball->Fire(head ? head->transform().position() : shot->transform().position(), target->transform().position());
}

void Ghidorad2_FireGhostAction::Awake() {
    Ghidorad2_SkillAction::Awake();
    FindOwnGhidorad2Skills(this, findTarget);
    FindOwnGhidorad2Skills(this, destroy);
    m_found.reserve(Base_FindTarget::kReservedFound);
}

bool Ghidorad2_FireGhostAction::CanAttack() {
    const Ghidorad2_Destroy* d = destroy.Get();
    Ghidorad2_FireGhostAction_FindTarget* finder = findTarget.Get();
    return d && d->Healthy() == 1 && finder && finder->FindTarget();
}

Routine Ghidorad2_FireGhostAction::IEAction() {
    if (const float length = Force(stateFireGhost); length > 0)
        co_await WaitForSeconds{length};
}

// Unlike the fire blow, this does not look at the event's name, so each event of the clip can
// launch a ball, with a new random target each time.
void Ghidorad2_FireGhostAction::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    Ghidorad2_FireGhostAction_FindTarget* finder = findTarget.Get();
    if (!Playing(entry, stateFireGhost) || !finder || ballSource.empty())
        return;
    // m_found is a member whose space Awake reserved, so the search can reuse it from event to
    // event.
    finder->FindTargets(m_found);
    if (m_found.empty())
        return;
    GameObject* target = m_found[size_t(Random::Game().Range(0, int(m_found.size())))];
    GameObject* shot = ProjectileSources::Spawn(ballSource, OnDepthGhidorad2Skills(posAttack, transform().position()));
    BallGhidorad* ball = shot ? shot->GetComponent<BallGhidorad>() : nullptr;
    if (!ball)
        return;
    ball->damager = Damager(kDamage);
    ball->damagerBurn = Damager(kBurn);
    ball->layerTarget = finder->layerOpponent;
    ball->Fire(target);
}

void Ghidorad2_SmashAction::Awake() {
    Ghidorad2_SkillAction::Awake();
    FindOwnGhidorad2Skills(this, findTarget);
    m_found.reserve(Base_FindTarget::kReservedFound);
}

bool Ghidorad2_SmashAction::CanAttack() {
    Ghidorad2_SmashAction_FindTarget* finder = findTarget.Get();
    return finder && finder->FindTarget();
}

Routine Ghidorad2_SmashAction::IEAction() {
    // Without clips the routine ends at once, and the dragon's wait on Busy with it.
    if (stateSmashs.empty())
        co_return;
    const std::string& state = stateSmashs[size_t(Random::Game().Range(0, int(stateSmashs.size())))];
    if (const float length = Force(state); length > 0)
        co_await WaitForSeconds{length};
}

void Ghidorad2_SmashAction::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    Ghidorad2_SmashAction_FindTarget* finder = findTarget.Get();
    // The picked clip is not stored, so an event of any clip in the list counts as a smash.
    if (!finder || std::none_of(stateSmashs.begin(), stateSmashs.end(),
                                [&entry](const std::string& s) { return entry.animationName() == s; }))
        return;
    finder->FindTargets(m_found);
    const Damager blow(kDamage);
    for (GameObject* unit : m_found) {
        BossHit(unit, this, blow, kTime, kDeactivateEffect);
        // Burning is optional: a unit without IBurn takes just the hit.
        if (IBurn* burn = unit->GetComponent<IBurn>())
            burn->Burn(kBurnId, kBurn, kTime);
    }
    // Shakes even when nobody was hit, which happens when the dragon lands away from all units.
    Camera_Vibrate::Vibrate(kShake);
}

void Ghidorad2_TailAction::Awake() {
    Ghidorad2_SkillAction::Awake();
    FindOwnGhidorad2Skills(this, findTarget);
    m_found.reserve(Base_FindTarget::kReservedFound);
}

bool Ghidorad2_TailAction::CanAttack() {
    Ghidorad2_TailAction_FindTarget* finder = findTarget.Get();
    return finder && finder->FindTarget();
}

Routine Ghidorad2_TailAction::IEAction() {
    if (const float length = Force(stateTailSmash); length > 0)
        co_await WaitForSeconds{length};
}

void Ghidorad2_TailAction::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    Ghidorad2_TailAction_FindTarget* finder = findTarget.Get();
    if (!Playing(entry, stateTailSmash) || !finder)
        return;
    finder->FindTargets(m_found);
    const Damager blow(kDamage);
    // Damage and stun are looked up separately, so a unit that has only one of the two interfaces
    // still gets that part.
    for (GameObject* unit : m_found) {
        if (IDamageable* d = unit->GetComponent<IDamageable>())
            d->TakeDamage(this, blow);
        if (IStun* stun = unit->GetComponent<IStun>())
            stun->Stun(kStun);
    }
    BattleServices().PlaySound("explosive_type1");
}

} // namespace lw
