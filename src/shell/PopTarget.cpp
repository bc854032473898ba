/*
 * Overwrites the effect manager's handle for the named flight with this object, so the last target
 * to start for a flight is the one kept.
 */
#include "shell/PopTarget.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/EffectManager.h"

namespace lw {

void PopTarget::Start() {
    EffectManager* m = EffectManager::Instance();
    if (!m)
        return;
    ObjectHandle* target = m->TargetOf(flight);
    if (!target) {
        LW_LOG_ERROR(gameObject()->Path() + " names no reward flight: \"" + flight + "\"");
        return;
    }
    *target = ObjectHandle(gameObject());
}

} // namespace lw
