/*
 * Passes each change of the slider on its own object to the audio manager as a share of the
 * maximum, which Awake reads once before adding the listener.
 */
#include "shell/MusicVolumeCatcher.h"

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"
#include "shell/AudioManager.h"

namespace lw {

void MusicVolumeCatcher::Awake() {
    Slider* slider = gameObject()->GetComponent<Slider>();
    if (!slider) {
        LW_LOG_ERROR("MusicVolumeCatcher on " + gameObject()->name + " has no slider");
        return;
    }
    max = slider->maxValue;
    Handle<MusicVolumeCatcher> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (MusicVolumeCatcher* c = self.Get())
            c->OnValueChanged(v);
    });
}

void MusicVolumeCatcher::OnValueChanged(float value) {
    // Guards the division below. With a maximum of 10, a value of 5 stores 0.5.
    if (max <= 0) {
        LW_LOG_ERROR("MusicVolumeCatcher on " + gameObject()->name + ": a slider maximum of 0 or less");
        return;
    }
    AudioManager::SetVolumeMusic(value / max);
}

} // namespace lw
