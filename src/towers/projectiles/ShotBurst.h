#pragma once
// What the heavy shots share when they burst: the area hit on everything
// their finder finds, and the rocket's ending.

#include "towers/projectiles/StunData.h"

#include <string_view>

namespace lw {

class Base_FindTarget;
class Component;
class Damager;
class GameObject;

class ShotBurst {
public:
    // Every target `finder` finds now takes TakeDamage(taker, damager) once
    // and, when the stun is enabled, is stunned for its time. The hit record
    // is the same for every victim (a victim never changes it). Returns the
    // first victim, or null when there was none.
    static GameObject* Splash(Base_FindTarget& finder, Component* taker, const Damager& damager, StunData stun = {});
    // The rocket's ending: the pooled burst effect `efxSource` at the shot's
    // position with z lowered by 0.1 (none for an empty name), then the shot
    // is moved 1000 back in z, out of sight while its trail fades, and
    // switched off 2 s later.
    static void HideAndSwitchOff(GameObject* shot, std::string_view efxSource);
};

} // namespace lw
