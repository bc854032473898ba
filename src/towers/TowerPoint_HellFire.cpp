/*
 * Runs timed burns on a tower point and bobs its towers. Each HellFire call starts its own timer
 * routine, and the shared count of running timers decides when the effect and the loop sound begin
 * and end. The bobbing is independent of that count: one routine walks up the stack and starts a
 * further routine for each tower.
 */
#include "towers/TowerPoint_HellFire.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "shell/PoolingManager.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

namespace lw {

void TowerPoint_HellFire::Awake() {
    towerPoint = Handle<TowerPoint>(gameObject()->GetComponent<TowerPoint>());
}

void TowerPoint_HellFire::OnDisable() {
    // Routines end with the object; what they would have undone is undone here.
    m_count = 0;
    EndHellFire();
}

void TowerPoint_HellFire::HellFire(float timeAction) {
    if (!gameObject()->activeInHierarchy())
        return;
    // Only the walk over the stack is restarted. Timers of earlier calls keep running, which is
    // what lets periods overlap.
    StopCoroutine(m_bouncing);
    m_bouncing = StartCoroutine(IEBouncing());
    StartCoroutine(IEHellFire(timeAction));
}

void TowerPoint_HellFire::StartHellFire() {
    if (m_count > 0)
        return;
    m_hellFireEffect = ObjectHandle(TowerPointManager::GetPooled("TowerHellFire", gameObject(), {0, 0, -0.1f}));
    BattleServices().PlaySound("hell_fire");
    m_hellFireSound = Handle<AudioSource>(BattleServices().PlaySound("hell_fire_loop"));
}

void TowerPoint_HellFire::EndHellFire() {
    if (m_count > 0)
        return;
    if (GameObject* effect = m_hellFireEffect.Get()) {
        effect->SetActive(false);
        effect->SetParent(nullptr);
    }
    if (AudioSource* s = m_hellFireSound.Get())
        s->Stop();
    m_hellFireEffect = nullptr;
    m_hellFireSound = nullptr;
}

Routine TowerPoint_HellFire::IEHellFire(float timeAction) {
    // StartHellFire comes before the increment and EndHellFire after the decrement, because both
    // act only at a count of zero. With HellFire(3) at 0 s and HellFire(2) at 2 s, the count goes
    // 1, 2, then 1 at 3 s and 0 at 4 s, when the effect ends.
    StartHellFire();
    ++m_count;
    co_await WaitForSeconds{timeAction};
    --m_count;
    EndHellFire();
}

void TowerPoint_HellFire::Clean() {
    StopAllCoroutines();
    m_bouncing = {};
    m_towerBounces = {};
    m_count = 0;
    EndHellFire();
}

void TowerPoint_HellFire::StopBouncing() {
    // Ends the walk only: towers already bobbing finish and return to rest, so bouncing() can stay
    // true for a while.
    StopCoroutine(m_bouncing);
}

bool TowerPoint_HellFire::bouncing() const {
    for (const RoutineHandle& h : m_towerBounces)
        if (IsRunning(h))
            return true;
    return false;
}

Routine TowerPoint_HellFire::IEBouncing() {
    for (int i = 0;; ++i) {
        TowerPoint* point = towerPoint.Get();
        if (!point || i >= point->countTowers() || i >= int(m_towerBounces.size()))
            co_return;
        StopCoroutine(m_towerBounces[size_t(i)]);
        m_towerBounces[size_t(i)] = StartCoroutine(IEBounceTower(i));
        co_await WaitForSeconds{kBounceStagger};
    }
}

Routine TowerPoint_HellFire::IEBounceTower(int index) {
    TowerPoint* point = towerPoint.Get();
    Tower* tower = point ? point->GetTower(index) : nullptr;
    if (!tower)
        co_return;
    Handle<Tower> held(tower);
    // The rest place comes from the point, not from where the tower is now, so a bob that replaces
    // another in mid-air still ends at the right height.
    const Vector3 rest = point->RestPosition(index);
    const Vector3 top{rest.x, rest.y + kBounceHeight, rest.z};
    for (const Vector3 goal : {top, rest}) {
        while (true) {
            Tower* t = held.Get();
            if (!t)
                co_return;
            const Vector3 p = t->transform().localPosition();
            Vector3 d = goal - p;
            float distance = d.Magnitude();
            float step = kBounceSpeed * Time::deltaTime();
            // Leaving here also keeps the division below from meeting a zero distance.
            if (distance < 0.00001f)
                break;
            t->transform().SetLocalPosition(distance <= step ? goal : p + d * (step / distance));
            co_await WaitNextFrame{};
        }
    }
}

} // namespace lw
