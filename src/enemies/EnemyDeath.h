#pragma once
// What the death components (and the attack kits) share: one of the death
// animations and one of the sounds, chosen at random from the cosmetic
// source, with empty lists and empty names skipped.

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class GameObject;

class EnemyDeath {
public:
    // Clears every track and plays one of `states` once on `track`; returns
    // its length in seconds (0 without a skeleton or an animation).
    static float PlayDeath(BaseAnimate* animate, const std::vector<std::string>& states, int track);
    static void PlayOneOf(const std::vector<std::string>& sounds);
    // One of `names` at random; null for an empty list or an empty name.
    static const std::string* OneOf(const std::vector<std::string>& names);
    // Takes the enemy back to its pool (ObjectInit's despawn, or switched
    // off without one).
    static void Despawn(GameObject* enemy);
    // The execution strike on a living enemy: hp 0 without a knock-down,
    // recorded as killed by "execution" with gold 0, despawned. False
    // (nothing changed) for one already down.
    static bool Execute(GameObject* enemy, Base_Healthy* healthy);
};

} // namespace lw
