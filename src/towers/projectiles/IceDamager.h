#pragma once
// An enemy's ice spike: it hurts only at the moment it is fired.
//
// Fire(): every valid target within 0.2 of the spike takes TakeDamage(the
// spike, damager) at once (those that walk in later are not hurt); then
// stateAction plays once on track 0 and stateDisappear is queued after it,
// 3 s after stateAction's end; when stateDisappear completes the spike
// switches off (without the animations: 3 s after firing).
// Arming: the enemy sets damager and layerOpponent.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class TrackEntry;

class IceDamager final : public Base_FindTarget {
public:
    static constexpr float kRange = 0.2f;
    static constexpr float kStand = 3;

    std::string stateAction;
    std::string stateDisappear;
    Damager damager;
    Handle<BaseAnimate> animate;

    void Fire();

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<IceDamager>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("stateAction", &IceDamager::stateAction)
            .Field("stateDisappear", &IceDamager::stateDisappear)
            .Field("animate", &IceDamager::animate);
    }

private:
    void OnComplete(TrackEntry& entry);
    bool m_subscribed = false;
};

} // namespace lw
