/*
 * Moves a pooled projectile that alternates between drifting and chasing. Action arms it and
 * starts a search routine, which fills the shared target while it is empty; Update reads that
 * target each frame to choose between drift, chase and burst, and clears it when the target is
 * lost, which lets the search pick again. The firing part must set the public fields before
 * calling Action, because the range and movement are taken from them.
 */
#include "enemies/bosses/MachineOctopusBubbleRadar.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/core/ITowerPointLock.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <cmath>

namespace lw {

void MachineOctopusBubbleRadar::Awake() {
    m_found.reserve(kReservedFound);
}

bool MachineOctopusBubbleRadar::Huntable(GameObject* candidate) {
    const ITowerPointLock* point = candidate ? candidate->GetComponent<ITowerPointLock>() : nullptr;
    // A candidate without an ITowerPointLock passes; the two tower tests apply only to tower
    // points.
    return !point || (point->TopTowerPosition() && !point->IsDeactivated());
}

void MachineOctopusBubbleRadar::Action() {
    BattleServices().PlaySound("bubble");
    if (GameObject* r = rangeObj.Get())
        r->transform().SetLocalScale(Vector3{Range, Range, Range});
    target.Reset();
    // Update does nothing until this flag is set, so a bubble that is active but not yet fired
    // stays where it was placed.
    m_fired = true;
    StartCoroutine(IESearch());
}

Routine MachineOctopusBubbleRadar::IESearch() {
    for (;;) {
        co_await WaitUntil([this] { return !target.Get(); });
        FindTargets(m_found);
        m_found.erase(std::remove_if(m_found.begin(), m_found.end(), [](GameObject* o) { return !Huntable(o); }),
                      m_found.end());
        if (!m_found.empty())
            target = ObjectHandle(m_found[size_t(Random::Game().Range(0, int(m_found.size())))]);
        co_await WaitForSeconds{kSearchEvery};
    }
}

void MachineOctopusBubbleRadar::Update() {
    if (!m_fired)
        return;
    const float dt = Time::deltaTime();
    Vector3 p = transform().position();
    GameObject* t = target.Get();
    // A target that was switched off counts as lost too. Clearing t as well lets this same frame
    // go on to the drift branch.
    if (t && (!t->activeInHierarchy() || !TargetInRange(t))) {
        target.Reset();
        t = nullptr;
    }
    if (!t) {
        if (std::fabs(p.x) > kOffX || std::fabs(p.y) > kOffY) {
            gameObject()->SetActive(false);
            return;
        }
        p = p + direction * (speed * dt);
        transform().SetPosition(Vector3{p.x, p.y, p.y});
        return;
    }
    const Vector3 goal = t->transform().position();
    const Vector3 to = goal - p;
    const float distance = to.Magnitude();
    if (distance <= kBurstDistance) {
        Explosive();
        return;
    }
    // Capping the step at the distance keeps the bubble from overshooting. With speed 1 and a 0.02
    // s frame the step is 0.08, so at distance 1 it covers 8% of the way. Distance is above
    // kBurstDistance here, so the division is never by zero.
    const float step = std::min(distance, speed * kChaseFactor * dt);
    transform().SetPosition(p + to * (step / distance));
}

void MachineOctopusBubbleRadar::Explosive() {
    GameObject* t = target.Get();
    if (t) {
        // Each effect depends on its own component, so a target takes just those it supports.
        // Without a target the bubble still switches off and shows its burst.
        if (IStun* stun = t->GetComponent<IStun>())
            stun->Stun(timeStun);
        if (ITowerPointLock* point = t->GetComponent<ITowerPointLock>())
            point->Deactivate(timeStun, kDeactivateEffect);
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager);
    }
    const Vector3 p = transform().position();
    target.Reset();
    gameObject()->SetActive(false);
    if (!explosiveSource.empty())
        ProjectileSources::Spawn(explosiveSource, Vector3{p.x, p.y, p.z - 0.1f});
}

void MachineOctopusBubbleRadar::OnDisable() {
    // Disarms the bubble however it was switched off, so its next use from the pool waits for
    // Action.
    m_fired = false;
    target.Reset();
}

} // namespace lw
