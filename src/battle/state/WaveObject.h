#pragma once
// The wave banner shown when a wave is called: "Wave {wave}/{max}", or
// "Last wave" for the last one. It shows for showTime seconds of real
// time, then hides.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class WaveObject final : public Component {
public:
    Handle<Text> waveText;
    float showTime = 2.5f;

    static std::string TextFor(int wave, int maxWave);
    void SetWave(int wave, int maxWave);

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<WaveObject>& f) {
        f.Field("waveText", &WaveObject::waveText).Field("showTime", &WaveObject::showTime);
    }

private:
    Routine IEHide();
};

} // namespace lw
