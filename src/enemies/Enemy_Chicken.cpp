/*
 * Looks up the enemy's own web component at wake, so that the shared decoy code can refuse a
 * chicken while that web is on.
 */
#include "enemies/Enemy_Chicken.h"

#include "enemies/Enemy_SpiderWeb.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_Chicken::Awake() {
    Enemy_DecoyEffect::Awake();
    enemy_SpiderWeb = Handle<Enemy_SpiderWeb>(gameObject()->GetComponent<Enemy_SpiderWeb>());
}

bool Enemy_Chicken::OtherOn() const {
    // Without a web component nothing blocks the chicken.
    const Enemy_SpiderWeb* web = enemy_SpiderWeb.Get();
    return web && web->IsSpiderWeb();
}

} // namespace lw
