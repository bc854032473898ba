/*
 * Chains strikes by passing control back and forth with Lightning: Fire launches one strike, its
 * end calls OnStruck, and OnStruck calls Fire on the next unstruck target or stops through End.
 * ignores gains one target per launched strike and is emptied in End, which keeps a chain from
 * returning to an object.
 */
#include "towers/projectiles/LightningElectric.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "towers/projectiles/ProjectileAim.h"

#include <algorithm>

namespace lw {

LightningElectric::LightningElectric() {
    ignores.reserve(kReservedTargets);
    m_found.reserve(kReservedTargets);
}

void LightningElectric::Awake() {
    if (!lightning)
        lightning = Handle<Lightning>(gameObject()->GetComponent<Lightning>());
}

void LightningElectric::Fire(GameObject* root, GameObject* target, int spread) {
    Lightning* strike = lightning.Get();
    if (!target || target->IsDestroyed() || !LW_CHECK(strike != nullptr)) {
        End();
        return;
    }
    m_spread = spread;
    ignores.push_back(ObjectHandle(target));
    strike->damager = damager;
    strike->taker = Handle<Component>(m_taker ? m_taker.Get() : static_cast<Component*>(this));
    strike->electricShockData = electricShockData;
    strike->stunData = stunData;
    strike->Fire(root, target, Damager::Callback::Bind<&LightningElectric::OnStruck>(this));
}

bool LightningElectric::Ignored(GameObject* candidate) const {
    return std::any_of(ignores.begin(), ignores.end(), [&](const ObjectHandle& h) { return h.Get() == candidate; });
}

void LightningElectric::OnStruck(GameObject* struck) {
    // With spread 3 the count goes 2, 1, 0: two jumps after the first strike, three objects at
    // most.
    --m_spread;
    if (m_spread <= 0 || !struck || struck->IsDestroyed()) {
        End();
        return;
    }
    // FindTargets searches around posCheck(), which returns rootCheck, so this must come first.
    rootCheck = struck->transform().position();
    FindTargets(m_found);
    for (GameObject* candidate : m_found)
        if (!Ignored(candidate)) {
            Fire(ProjectileAim::AimOf(struck), candidate, m_spread);
            // Leave the loop at once: a strike without an animation ends inside Fire, and that
            // nested OnStruck refills m_found.
            return;
        }
    End();
}

void LightningElectric::End() {
    m_spread = 0;
    ignores.clear();
    m_found.clear();
    gameObject()->SetActive(false);
}

} // namespace lw
