#pragma once
// What the death components share: one of the death animations and one of
// the sounds, chosen at random, with empty lists and empty names skipped.

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class EnemyDeath {
public:
    // Clears every track and plays one of `states` once on `track`; returns
    // its length in seconds (0 without a skeleton or an animation).
    static float PlayDeath(BaseAnimate* animate, const std::vector<std::string>& states, int track);
    static void PlayOneOf(const std::vector<std::string>& sounds);
};

} // namespace lw
