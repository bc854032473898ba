/*
 * Derives a unit's speed on demand from the base speed and the running effects, so nothing needs
 * restoring when an effect ends. Awake has to fill the handles before Start reads the stats
 * through base_Data.
 */
#include "battle/core/Base_Motor.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "data/BaseData.h"
#include "platform/GameObject.h"

namespace lw {

namespace {
constexpr float kSlowFactor = 0.3f;
constexpr float kSpeedUpFactor = 2.0f;
} // namespace

void Base_Motor::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Affect = Handle<Base_Affect>(o->GetComponent<Base_Affect>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
}

void Base_Motor::Start() {
    const Base_Data* d = base_Data.Get();
    speedRoot = d && d->currentData ? d->currentData->speedMovement : 0.f;
}

float Base_Motor::speedMultiply() const {
    float speed = speedRoot;
    if (const Base_Healthy* h = base_Healthy.Get())
        if (h->currentHp() <= 0)
            return 0;
    if (const Base_Affect* a = base_Affect.Get()) {
        // Counts are tested, not multiplied in, so two slows act as one. Slow and speed-up do
        // combine: a base of 2 gives 2 x 0.3 x 2 = 1.2.
        if (a->countSlow > 0)
            speed *= kSlowFactor;
        if (a->countSpeedUp > 0)
            speed *= kSpeedUpFactor;
        if (a->countFreeze > 0 || a->countPause > 0 || a->countStun > 0 || a->countRope > 0 ||
            a->countElectricShock > 0)
            return 0;
    }
    return speed;
}

} // namespace lw
