/*
 * Runs a unit's attacks as one endless routine that Init starts and restarts. Each pass settles on
 * a target through the virtual target() setter, hands it to DiscoveredTarget and sleeps until
 * EndAttack clears m_attacking, then counts the reload in time. Stats are read through
 * attackData(), so Awake has to fill base_Data first; until then range, reload and damage read 0.
 */
#include "battle/core/Base_Attack.h"

#include "battle/core/Base_Data.h"
#include "battle/core/TargetManager.h"
#include "data/AttackData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {

namespace {
constexpr float kIdlePoll = 0.2f;
} // namespace

AttackData* Base_Attack::attackData() const {
    Base_Data* d = base_Data.Get();
    return d ? m_attackData.Of(d->currentData.get()) : nullptr;
}

float Base_Attack::range() const {
    const AttackData* d = attackData();
    return d ? d->range : 0.f;
}

Vector3 Base_Attack::posCheck() const {
    return transform().position();
}

const std::vector<MovementType>* Base_Attack::typeTargets() const {
    return TypeTargets.empty() ? nullptr : &TypeTargets;
}

float Base_Attack::rangeExtent() const {
    const AttackData* d = attackData();
    return d ? d->rangeExtent : 0.f;
}

float Base_Attack::timeAttack() const {
    const AttackData* d = attackData();
    return d ? d->timeAttack : 0.f;
}

Damager Base_Attack::damager() const {
    const AttackData* d = attackData();
    return Damager(d ? d->damage : 0.f);
}

bool Base_Attack::canAttack() const {
    return gameObject()->activeInHierarchy();
}

GameObject* Base_Attack::target() const {
    return m_target.Get();
}

void Base_Attack::target(GameObject* value) {
    m_target = ObjectHandle(value);
}

void Base_Attack::Init() {
    if (!gameObject()->activeInHierarchy())
        return;
    StopAllCoroutines();
    // The stopped routine may have held an unfinished attack that can no longer call EndAttack, so
    // attacking() would stay true until the next attack ended.
    m_attacking = false;
    StartCoroutine(IEAttack());
}

void Base_Attack::OnDestroyObject() {
    ResetTarget();
}

void Base_Attack::Awake() {
    base_Data = Handle<Base_Data>(gameObject()->GetComponent<Base_Data>());
}

Routine Base_Attack::IEAttack() {
    co_await WaitEndOfFrame{};
    while (true) {
        co_await WaitUntil([this] { return canAttack(); });

        // The preferred target replaces the held one on every pass, but must still pass
        // AcceptTarget below; one out of reach is dropped and the normal search decides.
        if (GameObject* preferred = TargetManager::target())
            target(preferred);
        GameObject* held = target();
        if (held && AcceptTarget(held)) {
            // keeps its target
        } else if (!held) {
            target(FindTarget());
        } else {
            // Goes through the setter, so an override sees the old target released before a new
            // one arrives.
            target(nullptr);
            target(FindTarget());
            if (!target())
                IgnoreTarget();
        }

        GameObject* chosen = target();
        if (!chosen) {
            co_await WaitForSeconds{kIdlePoll};
            continue;
        }
        m_attacking = true;
        DiscoveredTarget(chosen);
        bool waited = m_attacking;
        if (m_attacking)
            co_await WaitWhile([this] { return m_attacking; });
        // Cleared only after the attack, so ReloadImediate shortens a reload already running, not
        // one still to come. With timeAttack() 1 and frames of 0.25 s, the loop waits four frames.
        time = 0;
        while (time < timeAttack()) {
            time += Time::deltaTime();
            waited = true;
            co_await WaitNextFrame{};
        }
        // An instant attack without a reload (a content fault) must not spin within one frame.
        if (!waited)
            co_await WaitNextFrame{};
    }
}

} // namespace lw
