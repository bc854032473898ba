#pragma once
// Shows or hides the object behind a handle; nothing when it is gone. The
// stage screens switch many marks and looks this way.

#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace lw {

inline void ShowObject(const ObjectHandle& h, bool on) {
    if (GameObject* o = h.Get())
        o->SetActive(on);
}

} // namespace lw
