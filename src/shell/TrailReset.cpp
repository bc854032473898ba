/*
 * Looks up the TrailRenderer once in Awake and clears it on disable if it still exists.
 */
#include "shell/TrailReset.h"

#include "platform/GameObject.h"

namespace lw {

void TrailReset::Awake() {
    trail = Handle<TrailRenderer>(gameObject()->GetComponent<TrailRenderer>());
}

void TrailReset::OnDisable() {
    if (TrailRenderer* t = trail.Get())
        t->Clear();
}

} // namespace lw
