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
    // The first half of an execution (IEnemyExecution) for a death component
    // of its own: a living `enemy` is set to 0 hp without a knock-down and
    // leaves the count as killed by "execution" with gold 0. False, nothing
    // changed, for one already down. The caller despawns it.
    static bool TakeOff(GameObject* enemy, Base_Healthy* healthy);
    // Takes the enemy off the field: its despawn protocol (ObjectInit), or
    // switched off without one.
    static void Despawn(GameObject* enemy);
    // One frame of the fade that ends a death: `alpha` lowered by
    // kFadePerSecond times the frame's time and shown (never below 0); at 0
    // the tracks are cleared and the result is true.
    static bool FadeStep(BaseAnimate* animate, float& alpha);
    static constexpr float kFadePerSecond = 4;
    // One of `names` at random; null for an empty list or an empty name.
    static const std::string* OneOf(const std::vector<std::string>& names);
    // The execution strike on a living enemy: hp 0 without a knock-down,
    // recorded as killed by "execution" with gold 0, despawned. False
    // (nothing changed) for one already down.
    static bool Execute(GameObject* enemy, Base_Healthy* healthy);
};

} // namespace lw
