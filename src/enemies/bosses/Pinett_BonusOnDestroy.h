#pragma once
// Pinett's knock-down pays the player kBonus gold (once per knock-down of
// its Base_Healthy, subscribed at Start through a handle).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Pinett_BonusOnDestroy final : public Component {
public:
    static constexpr int kBonus = 1000;

    Handle<Base_Healthy> base_Healthy;

    void OnKnockedDown();
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Pinett_BonusOnDestroy>&) {}

private:
    bool m_subscribed = false;
};

} // namespace lw
