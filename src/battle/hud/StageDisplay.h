#pragma once
// The HUD's stage number (the stage of the battle entry), set at Start.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class StageDisplay final : public Component {
public:
    Handle<Text> text;

    void Start() override;

    static void Reflect(Fields<StageDisplay>& f) { f.Field("text", &StageDisplay::text); }
};

} // namespace lw
