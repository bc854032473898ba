/*
 * Moves a hand to a target, slams and brings it back, with the blow itself dealt from the attack
 * clip's events and not from the routine. IEAttack picks the target, flies, and plays the clip on
 * the shared skeleton; OnEvent then searches around the palm, so what is struck is whatever lies
 * there at that moment, not necessarily the chosen target. The other hand's life decides which
 * skin and which weapon opening the inherited death uses.
 */
#include "enemies/bosses/EyestoneHand.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

namespace {
// Room reserved up front so that the search lists, reused by each attack, seldom need to allocate
// in battle.
constexpr size_t kEyestoneHandRoom = 64;
} // namespace

void EyestoneHand::Awake() {
    EyestoneElement::Awake();
    if (!findTarget)
        findTarget = Handle<EyestoneHand_FindTarget>(gameObject()->GetComponent<EyestoneHand_FindTarget>());
    m_colliders.reserve(kEyestoneHandRoom);
    m_candidates.reserve(kEyestoneHandRoom);
    m_struck.reserve(kEyestoneHandRoom);
}

bool EyestoneHand::OtherAlive() const {
    const Base_Healthy* h = other.Get();
    return h && h->IsLife();
}

std::string_view EyestoneHand::Skin() const {
    return OtherAlive() ? std::string_view(skinDie) : std::string_view(skin);
}

std::string_view EyestoneHand::StateOpenNextWeapon() const {
    return OtherAlive() ? std::string_view() : std::string_view(stateOpenNextWeapon);
}

GameObject* EyestoneHand::FindTargetAttack() {
    Physics2D::OverlapCircleAll(Vector2{0, 0}, kSearchRange, layerTarget, m_colliders);
    m_candidates.clear();
    for (Collider2D* c : m_colliders) {
        GameObject* o = c ? c->gameObject() : nullptr;
        if (!o)
            continue;
        if (const ITowerPointLock* point = o->GetComponent<ITowerPointLock>(); point && !point->TopTowerPosition())
            continue;
        // The two hands split the map without overlap: a target at x = 0 goes to the one with
        // `left`, one at x = -0.1 to the other.
        if (Serves(left, o->transform().position().x))
            m_candidates.push_back(o);
    }
    if (m_candidates.empty())
        return nullptr;
    return m_candidates[size_t(Random::Game().Range(0, int(m_candidates.size())))];
}

Routine EyestoneHand::Action() {
    return IEAttack();
}

Routine EyestoneHand::IEMoveTo(Vector3 goal) {
    for (;;) {
        const Vector3 p = transform().position();
        const Vector3 to = goal - p;
        const float distance = to.Magnitude();
        const float step = kSpeed * Time::deltaTime();
        // With a frame of 0.02 s the step is 5 * 0.02 = 0.1, so a hand 0.05 away lands exactly on
        // the goal instead of passing it. The test also catches a distance of 0 before the
        // division below.
        if (distance <= step) {
            transform().SetPosition(goal);
            co_return;
        }
        transform().SetPosition(p + to * (step / distance));
        co_await WaitNextFrame{};
    }
}

void EyestoneHand::Slam() {
    if (BaseAnimate* l = look.Get(); l && !stateSlam.empty())
        l->ForceAnimation(stateSlam, 1, 1);
}

Routine EyestoneHand::IEAttack() {
    GameObject* target = FindTargetAttack();
    if (!target) {
        if (BaseAnimate* a = animate.Get(); a && !stateAttack.empty()) {
            a->ForceAnimation(stateAttack, 1, 1);
            Slam();
        }
        // Ends without waiting for the clip, which still occupies track 1.
        co_return;
    }
    const Vector3 start = transform().position();
    // The position is copied before the first wait, so the target pointer is not used once the
    // target may have moved or gone.
    const Vector3 aim = target->transform().position() + kAimAbove;
    co_await IEMoveTo(aim);
    // Before the wait, so the drawn hand slams with the body's clip and not after it.
    Slam();
    co_await IEPlay(animate, stateAttack, 1);
    co_await IEMoveTo(start);
}

void EyestoneHand::OnKnockDown() {
    EyestoneElement::OnKnockDown();
    if (BaseAnimate* l = look.Get(); l && !stateLookDie.empty()) {
        // A slam still on track 1 would be drawn over the death pose on track 0.
        l->ClearTrack(1);
        l->SetAnimation(stateLookDie, 0, false);
    }
}

void EyestoneHand::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    // The skeleton is shared, so events of other parts' clips arrive here too; the clip's name
    // tells them apart. A hand that died in mid-attack deals no blow.
    if (stateAttack.empty() || entry.animationName() != stateAttack || !IsAlive())
        return;
    if (EyestoneHand_FindTarget* finder = findTarget.Get()) {
        finder->FindTargets(m_struck);
        const Damager blow(damage);
        for (GameObject* t : m_struck)
            BossHit(t, this, blow, timeStun, kDeactivateEffect);
    }
    Camera_Vibrate::Vibrate(kShake);
    BattleServices().PlaySound("eyestone_hand");
}

} // namespace lw
