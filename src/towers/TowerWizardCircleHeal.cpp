/*
 * Ties the ring's scale to one tower's level data through a signal subscription. SetUp goes
 * through Leave first, so one ring holds at most one subscription, and OnDestroy ends it the same
 * way.
 */
#include "towers/TowerWizardCircleHeal.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "towers/Tower_Data.h"

namespace lw {

void TowerWizardCircleHeal::Leave() {
    if (Tower_Data* old = tower_Data.Get())
        if (m_subscription)
            old->onLevelChanged.Remove(m_subscription);
    m_subscription = 0;
    tower_Data = {};
}

void TowerWizardCircleHeal::SetUp(Tower_Data* data) {
    Leave();
    if (!data)
        return;
    tower_Data = Handle<Tower_Data>(data);
    m_subscription = data->onLevelChanged.Add<&TowerWizardCircleHeal::OnRangeChanged>(this);
    // Applies the present level without waiting for a change. The handler ignores its argument and
    // reads tower_Data, so that must be set first.
    OnRangeChanged(data->level());
}

void TowerWizardCircleHeal::OnRangeChanged(TowerLevel) {
    const Tower_Data* data = tower_Data.Get();
    const TowerWizardData* stats = data ? data->current<TowerWizardData>() : nullptr;
    if (!stats)
        return;
    transform().SetLocalScale({stats->rangeHeal, stats->rangeHeal, stats->rangeHeal});
}

void TowerWizardCircleHeal::OnDestroy() {
    Leave();
}

} // namespace lw
