/*
 * Replaces a swimmer at the shore by its successors, which are spawned first; the effect and the
 * swimmer's own removal follow only when at least one came out.
 */
#include "enemies/EnemySwimming_Transform.h"

#include "battle/core/Base_Healthy.h"
#include "battle/state/IBattleServices.h"
#include "enemies/EnemyShore.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void EnemySwimming_Transform::OnShore() {
    if (dataTransforms.empty())
        return;
    const Base_Healthy* own = base_Healthy.Get();
    const float fraction = own ? HpFraction(own->currentHp(), own->maxHp()) : 1.0f;
    m_released.clear();
    for (const EnemyDatabase* data : dataTransforms) {
        GameObject* next = EnemyShore::Successor(gameObject(), data, "coastline");
        if (!next)
            continue;
        m_released.push_back(data->enemyID);
        // The list's size decides, not the number released: if one of two entries fails, the other
        // keeps its full hp. As the only entry, a successor with 200 max hp from a swimmer at 30
        // of 120 starts at 0.25 * 200 = 50.
        if (dataTransforms.size() == 1)
            if (Base_Healthy* h = next->GetComponent<Base_Healthy>())
                h->SetCurrentHp(fraction * h->maxHp());
    }
    if (m_released.empty())
        return;
    EnemyShore::ShowEffect(effect, transform().position());
    EnemyShore::Retire(gameObject(), "coastline", m_released);
    if (Random::Game().Range(0, 100) <= 26)
        BattleServices().PlaySound(Random::Game().Range(0, 2) == 0 ? "water_1" : "water_2");
}

} // namespace lw
