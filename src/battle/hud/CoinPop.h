#pragma once
// A pooled text that shows the gold won by calling a wave early: "+{0}".
// Each time it shows it rises for showTime seconds of real time, then
// switches off (back to its pool).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class CoinPop final : public Component {
public:
    Handle<Text> countText;
    float showTime = 1;
    float rise = 0.4f;

    void SetValue(int value);

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<CoinPop>& f) {
        f.Field("countText", &CoinPop::countText).Field("showTime", &CoinPop::showTime).Field("rise", &CoinPop::rise);
    }

private:
    Routine IEShow();
};

} // namespace lw
