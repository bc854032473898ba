#pragma once
// The bar of the running premium period, restarted when it is enabled and
// at every PremiumChanged while its object is active.
//
// - With 100 days or more left (a plan with no end): "forever", full bar.
// - Otherwise, from the clock read once and then on its own seconds (1 s per
//   1 s of game time): the time left as Extensions::GetDisplay writes it and
//   the share of the period left.
// - At the end (or at once when the period has already ended): the current
//   plan goes to 0 when it is not 0 already (PremiumChanged), and no
//   countdown starts again for a period that has ended, so the expiry
//   happens once.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lw {

class PremiumProgress final : public Component {
public:
    static constexpr int kForeverFromDays = 100;

    Handle<Text> timeResetText;
    Handle<Slider> slider;

    void Setup();

    void Start() override;
    void OnEnable() override { Setup(); }

    static void Reflect(Fields<PremiumProgress>& f) {
        f.Field("timeResetText", &PremiumProgress::timeResetText).Field("slider", &PremiumProgress::slider);
    }

private:
    Routine IECountTime();
    void Show(const std::string& text, float share);

    RoutineHandle m_countdown{};
};

} // namespace lw
