#pragma once
// A rolling snowball as those who roll one (the ducky pet, the ice tower's
// units) hand it its target: it starts ahead of the target on the target's
// road and rolls back along it, damaging what it touches.
//
// SetTarget(target, layerTarget, timeLife, damager): the snowball hits
// objects on `layerTarget` with `damager` and lives `timeLife` seconds at
// most. A null target switches it off.

#include <cstdint>

namespace lw {

class Damager;
class GameObject;

class ISnowBall {
public:
    virtual ~ISnowBall() = default;
    virtual void SetTarget(GameObject* target, uint32_t layerTarget, float timeLife, const Damager& damager) = 0;
};

} // namespace lw
