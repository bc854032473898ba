#pragma once
// A countdown number driven by its own animation's events: SetNumber(n)
// writes n and plays "click1", End() plays "win".

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class SummaryCountdown final : public Component {
public:
    Handle<Text> numberText;

    void SetNumber(int n);
    void End();

    static void Reflect(Fields<SummaryCountdown>& f) { f.Field("numberText", &SummaryCountdown::numberText); }
};

} // namespace lw
