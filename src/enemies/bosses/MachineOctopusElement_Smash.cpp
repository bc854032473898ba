/*
 * Works as a chain from CanAction to the last clip event. CanAction draws a target, Attack turns
 * it into a standing point and starts the stateTele clip, an event of that clip moves the
 * tentacle, and its completion starts the attack clip, whose events deal the blow. One finder and
 * m_found serve both the choice of target and the blow, so each use sets the finder's centre and
 * range first.
 */
#include "enemies/bosses/MachineOctopusElement_Smash.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IStun.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossHit.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void MachineOctopusElement_Smash::Awake() {
    MachineOctopusElement::Awake();
    if (!findTarget)
        findTarget = Handle<MachineOctopusElement_Smash_FindTarget>(
            gameObject()->GetComponent<MachineOctopusElement_Smash_FindTarget>());
    m_found.reserve(Base_FindTarget::kReservedFound);
}

void MachineOctopusElement_Smash::Start() {
    MachineOctopusElement::Start();
    BaseAnimate* a = animate.Get();
    if (!a || m_completeSubscribed)
        return;
    // The flag keeps a second Start from adding the callback again, which would force the attack
    // twice per completed clip.
    m_completeSubscribed = true;
    Handle<MachineOctopusElement_Smash> self(this);
    a->AddComplete([self](TrackEntry& entry) {
        if (MachineOctopusElement_Smash* s = self.Get())
            s->OnComplete(entry);
    });
}

// A target at x = 1 gives 1 + 4.3 = 5.3; one at x = -5 gives -0.7, which is raised to 2.
Vector3 MachineOctopusElement_Smash::StandFor(Vector3 at, float z) {
    return Vector3{std::max(at.x + kBeside, kMinX), at.y, z};
}

bool MachineOctopusElement_Smash::CanAction() {
    target.Reset();
    MachineOctopusElement_Smash_FindTarget* finder = findTarget.Get();
    if (!finder)
        return false;
    finder->PosCheck = Vector3{};
    finder->Range = kWholeView;
    finder->FindTargets(m_found);
    // Objects without ITowerPointLock stay in the list; only a tower point with no top tower is
    // dropped.
    m_found.erase(std::remove_if(m_found.begin(), m_found.end(),
                                 [](GameObject* o) {
                                     const ITowerPointLock* p = o->GetComponent<ITowerPointLock>();
                                     return p && !p->TopTowerPosition();
                                 }),
                  m_found.end());
    if (!m_found.empty())
        target = ObjectHandle(m_found[size_t(Random::Game().Range(0, int(m_found.size())))]);
    // The target is drawn before the base is asked, so target may be set even when the answer is
    // no.
    return MachineOctopusElement::CanAction() && target.Get();
}

void MachineOctopusElement_Smash::Attack() {
    GameObject* t = target.Get();
    if (!t)
        return;
    posStand = StandFor(t->transform().position(), transform().position().z);
    // With no stateTele there is no clip to move the tentacle, so it is placed directly and
    // attacks at once.
    if (Vector3::Distance(transform().position(), posStand) < 1e-4f || stateTele.empty()) {
        transform().SetPosition(posStand);
        ForceAttack(stateAttack);
        return;
    }
    if (BaseAnimate* a = animate.Get())
        a->SetAnimation(stateTele, 1, false);
}

void MachineOctopusElement_Smash::OnComplete(TrackEntry& entry) {
    if (!stateTele.empty() && entry.animationName() == stateTele)
        ForceAttack(stateAttack);
}

void MachineOctopusElement_Smash::OnAttackEvent(TrackEntry& entry, const SkeletonEvent&) {
    // posStand was fixed in Attack, so a target that moves in the meantime is not followed.
    if (!stateTele.empty() && entry.animationName() == stateTele) {
        transform().SetPosition(posStand);
        return;
    }
    MachineOctopusElement_Smash_FindTarget* finder = findTarget.Get();
    if (stateAttack.empty() || entry.animationName() != stateAttack || !finder)
        return;
    const GameObject* impact = posAttack.Get();
    const Vector3 at = impact ? impact->transform().position() : transform().position();
    finder->PosCheck = at;
    finder->Range = kReach;
    finder->FindTargets(m_found);
    if (!explosiveSource.empty())
        ProjectileSources::Spawn(explosiveSource, at);
    BattleServices().PlaySound("explosive_type1");
    const Damager blow(damage);
    for (GameObject* unit : m_found) {
        if (IStun* stun = unit->GetComponent<IStun>())
            stun->Stun(timeStun);
        BossHit(unit, this, blow, timeStun, kDeactivateEffect);
    }
    Camera_Vibrate::Vibrate(kShake);
}

} // namespace lw
