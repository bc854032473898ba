/*
 * Scatters a burst of pooled coins and then switches its own object off, so that switching it on
 * again gives another burst.
 */
#include "shell/GoldUnbent.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/Extensions.h"
#include "shell/ObjectBouncing.h"
#include "shell/PoolingManager.h"

#include <cmath>

namespace lw {

void GoldUnbent::Action() {
    GameObject* coinSource = source.Get();
    Vector3 here = transform().position();
    RandomSource& random = Random::Cosmetic();
    // The source is tested in the loop condition, so a missing one drops no coins but still
    // reaches the switch-off below.
    for (int i = 0; coinSource && i < count; ++i) {
        GameObject* coin = PoolingManager::GetObjectPooled(coinSource, here);
        if (!coin)
            break;
        float scale = random.Range(0.5f, 1.0f);
        coin->transform().SetLocalScale(coin->transform().localScale() * scale);
        float angle = random.Range(0.0f, 360.0f) * kDeg2Rad;
        float distance = random.Range(0.0f, range);
        auto* bouncing = coin->GetComponent<ObjectBouncing>();
        if (!LW_CHECK(bouncing != nullptr))
            continue;
        ObjectHandle coinHandle(coin);
        // Angle and distance give an offset on the ground: 90 degrees at distance 1 moves z by 1
        // and leaves x as it was.
        Vector3 point = Extensions::ToPos2D(here.x + std::cos(angle) * distance, here.z + std::sin(angle) * distance);
        bouncing->Drop(point, 3, [coinHandle] {
            // The coin may be gone when the hops end, so it is looked up through its handle.
            if (GameObject* c = coinHandle.Get())
                Extensions::SetOff(c, 2);
        });
    }
    if (GameObject* o = gameObject())
        o->SetActive(false);
}

} // namespace lw
