#pragma once
// The HUD's wave counter: "***" while no wave is known, "{wave}/{max}"
// during a wave, "Last wave" from the last one on.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class WaveDisplay final : public Component {
public:
    Handle<Text> text;

    static std::string TextFor(int wave, int maxWave);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<WaveDisplay>& f) { f.Field("text", &WaveDisplay::text); }
};

} // namespace lw
