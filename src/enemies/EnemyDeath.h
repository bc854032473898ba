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

// The end a plain death runs once its enemy is down: the wait for the death
// clip, the fade (FadeStep), then the despawn at the end of the frame that
// finished the fade, with the alpha back to full for the pooled copy.
class EnemyDeathSequence {
public:
    // Starts the wait of `wait` seconds of game time, at full alpha.
    void Start(float wait) {
        m_phase = Phase::dying;
        m_wait = wait;
        m_alpha = 1;
    }
    // Drops a sequence under way (a spawn, an execution).
    void Stop() { m_phase = Phase::none; }
    bool dying() const { return m_phase == Phase::dying; }
    // One frame (from Update): true on the frame the wait runs out, when the
    // fade begins.
    bool Step(BaseAnimate* animate);
    // End of frame (from LateUpdate): once the fade is done, the alpha back
    // to full and `enemy` despawned.
    void Finish(GameObject* enemy, BaseAnimate* animate);

private:
    enum class Phase { none, dying, fading, despawn };
    Phase m_phase = Phase::none;
    float m_wait = 0;
    float m_alpha = 1;
};

} // namespace lw
