#pragma once
// Shows or hides the object behind a handle; nothing when it is gone. The
// stage screens switch many marks and looks this way.

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "shell/Extensions.h"

namespace lw {

inline void ShowObject(const ObjectHandle& h, bool on) {
    if (GameObject* o = h.Get())
        o->SetActive(on);
}

// How long a one-off effect (an unlock, a level-up) stays shown.
inline constexpr float kEffectShowSeconds = 1.0f;

// Shows a one-off effect object and switches it off again after `seconds`.
inline void ShowObjectFor(const ObjectHandle& h, float seconds) {
    if (GameObject* o = h.Get()) {
        o->SetActive(true);
        Extensions::SetOff(o, seconds);
    }
}

} // namespace lw
