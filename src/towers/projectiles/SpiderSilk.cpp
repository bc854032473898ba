/*
 * Adds a stun to the shared strand's arrival; a target without IStun is only hit.
 */
#include "towers/projectiles/SpiderSilk.h"

#include "battle/core/IStun.h"
#include "platform/GameObject.h"

namespace lw {

void SpiderSilk::Land(GameObject* target) {
    if (!stunData.enabled)
        return;
    if (IStun* stun = target->GetComponent<IStun>())
        stun->Stun(stunData.time);
}

} // namespace lw
