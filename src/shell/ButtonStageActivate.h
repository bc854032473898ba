#pragma once
// A button shown once the current stage reaches `stage`.

#include "platform/Templates.h"
#include "shell/UIActivate.h"

namespace lw {

class ButtonStageActivate final : public UIActivate {
public:
    int stage = 0;
    bool activate() const override;
    static void Reflect(Fields<ButtonStageActivate>& f) { f.Field("stage", &ButtonStageActivate::stage); }
};

} // namespace lw
