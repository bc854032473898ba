/*
 * Adapts the shared decoy effect to the web, supplying the hold time, the condition that refuses
 * it and the decoy's size.
 */
#include "enemies/Enemy_SpiderWeb.h"

#include "enemies/Enemy_Chicken.h"
#include "enemies/Enemy_Data.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_SpiderWeb::Awake() {
    Enemy_DecoyEffect::Awake();
    enemy_Data = Handle<Enemy_Data>(gameObject()->GetComponent<Enemy_Data>());
    enemy_Chicken = Handle<Enemy_Chicken>(gameObject()->GetComponent<Enemy_Chicken>());
}

void Enemy_SpiderWeb::ToSpiderWeb(float time) {
    const Enemy_Data* d = enemy_Data.Get();
    // A 5 s web holds a boss for 1 s; an enemy without data or a definition gets the full time.
    if (d && d->database && d->database->boss)
        time *= kBossTime;
    Apply(time, spiderWebSource, canSpiderWeb);
}

bool Enemy_SpiderWeb::OtherOn() const {
    const Enemy_Chicken* chicken = enemy_Chicken.Get();
    return chicken && chicken->IsChicken();
}

void Enemy_SpiderWeb::Fit(GameObject* decoy) {
    const BoxCollider2D* b = box.Get();
    // A box 0.8 wide gives scale 2; without a box the scale is 1.
    const float s = b ? b->size.x / 0.4f : 1;
    decoy->transform().SetLocalScale({s, s, 1});
}

} // namespace lw
