#pragma once
// How a boss's blow reaches one target: a tower point (ITowerPointLock) is
// shut for `time` s with the pooled effect `effect`; anything that takes
// damage (IDamageable) is hit with `damager` by `part`. A target may be
// both or neither.

#include "battle/core/Damager.h"

namespace lw {

class Component;
class GameObject;

void BossHit(GameObject* target, Component* part, const Damager& damager, float time, const char* effect);

} // namespace lw
