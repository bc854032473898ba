#pragma once
// A pooled text that shows the gold won by calling a wave early: "+{0}".

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class CoinPop final : public Component {
public:
    Handle<Text> countText;

    void SetValue(int value);

    void Awake() override;

    static void Reflect(Fields<CoinPop>& f) { f.Field("countText", &CoinPop::countText); }
};

} // namespace lw
