/*
 * Adds the wrapping to the shared strand's arrival, which calls Land only with a live target.
 */
#include "towers/projectiles/SpiderSilkRope.h"

#include "battle/core/ISpiderWeb.h"
#include "platform/GameObject.h"

namespace lw {

void SpiderSilkRope::Land(GameObject* target) {
    if (ISpiderWeb* web = target->GetComponent<ISpiderWeb>())
        web->ToSpiderWeb(timeRope);
}

} // namespace lw
