#pragma once
// On a volume slider: every change of the slider stores value / maximum as
// the music volume (AudioManager::SetVolumeMusic). The slider is the one on
// the same object; its maximum is read when the object wakes. A maximum of
// 0 or less stores nothing (logged).

#include "platform/Component.h"

namespace lw {

class MusicVolumeCatcher final : public Component {
public:
    float max = 1;

    void OnValueChanged(float value);

    void Awake() override;
};

} // namespace lw
