#pragma once
// Opens the daily premium reward board ("BoardRewardPremium") when the
// reward can be collected: when it starts (the menu's start) and at every
// PremiumChanged (a plan taken).

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class PremiumRewardCatcher final : public Component {
public:
    static constexpr const char* kBoard = "BoardRewardPremium";

    void Setup();
    void Start() override;

    static void Reflect(Fields<PremiumRewardCatcher>&) {}
};

} // namespace lw
