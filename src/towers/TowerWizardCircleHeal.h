#pragma once
// The wizard's healing ring: it follows the levels of one tower and keeps
// its uniform scale at that level's rangeHeal.
//
// SetUp(data) leaves the tower it followed before, follows `data` and
// scales at once; every level change of that tower scales again
// (OnRangeChanged).

#include "data/TowerDatabase.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"

namespace lw {

class Tower_Data;

class TowerWizardCircleHeal final : public Component {
public:
    Handle<Tower_Data> tower_Data;

    void SetUp(Tower_Data* data);
    void OnRangeChanged(TowerLevel level);

    void OnDestroy() override;

private:
    void Leave();

    Signal<TowerLevel>::Id m_subscription = 0;
};

} // namespace lw
