/*
 * Runs a timed ring that damages what stands inside it. Action clears any earlier run, spawns the
 * oars and starts the routine that calls Attack once a second; the oars themselves deal no damage
 * here. `oars` lists the ones now in use, and End hands them back by switching them off. The
 * shooter sets damager and TypeTargets before Action, because the hits read them.
 */
#include "allies/pets/ShakerCircle.h"

#include "allies/pets/ShakerOar.h"
#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void ShakerCircle::Awake() {
    oars.reserve(kOars);
    m_found.reserve(kReservedFound);
}

Vector3 ShakerCircle::posCheck() const {
    return transform().position();
}

void ShakerCircle::Action(float timeAction) {
    StopAllCoroutines();
    // Must come before Setup, or the oars of an interrupted run would stay on and the list would
    // grow past six.
    End();
    gameObject()->SetActive(true);
    Setup();
    StartCoroutine(IEAction(timeAction));
}

void ShakerCircle::Setup() {
    Vector3 root = transform().position();
    for (int i = 0; i < kOars; ++i) {
        GameObject* o = oarSource.empty() ? nullptr : ProjectileSources::Spawn(oarSource, root);
        ShakerOar* oar = o ? o->GetComponent<ShakerOar>() : nullptr;
        if (!oar) {
            if (o)
                o->SetActive(false);
            continue;
        }
        // Radii run from 0.32 for oar 0 through 0.96 for oar 3 to about 1.39 for oar 5, all inside
        // the hit range.
        oar->Setup(root, OarRange(i), Random::Game().Range(0.0f, 1.0f));
        oars.push_back(ObjectHandle(o));
    }
    if (GameObject* c = circle.Get())
        c->transform().SetLocalScale({kRange, kRange, 1});
}

void ShakerCircle::Attack() {
    FindTargets(m_found);
    for (GameObject* t : m_found)
        if (t->activeInHierarchy())
            if (IDamageable* d = t->GetComponent<IDamageable>())
                d->TakeDamage(this, damager);
}

void ShakerCircle::End() {
    for (const ObjectHandle& h : oars)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    oars.clear();
}

Routine ShakerCircle::IEAction(float time) {
    while (time > 0) {
        Attack();
        time -= 1;
        co_await WaitForSeconds{1};
    }
    End();
    gameObject()->SetActive(false);
}

} // namespace lw
