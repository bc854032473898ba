#pragma once
// What the light shots (balls, bullets, skulls, ghosts) share on arrival:
// the hit through the victim's IDamageable, the aim on a unit, and their
// endings. Frame loop only; nothing here allocates.

#include "platform/Handle.h"
#include "platform/Math.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace lw {

class Component;
class Damager;
class GameObject;
class TargetMove;

class ShotHit {
public:
    // "Hidden, off later": how long a shot lies hidden before it goes off.
    static constexpr float kHiddenTime = 2;
    static constexpr float kHiddenDepth = 1000;

    // TakeDamage(taker, damager) on the victim's IDamageable; false (and no
    // hit) for a null victim or one without it.
    static bool Damage(GameObject* victim, Component* taker, const Damager& damager);
    // The shot's z lowered by 1000 at once (out of sight, its trail left to
    // finish) and the object off 2 s later.
    static void HideAndSetOff(GameObject* shot);
    // Starts a homing flight on the target's Body centre (the target without
    // one) that calls `arrived` there; false, and no flight, for a null or
    // destroyed target or a missing mover.
    static bool Home(TargetMove* move, GameObject* target, std::function<void()> arrived);
    // Home for a shot that keeps its target and faces it: on success `kept`
    // holds the target and the shot's +x turns toward the aim; else `kept`
    // is cleared, the shot switches off and the result is false.
    static bool HomeFacing(Component& shot, TargetMove* move, GameObject* target, ObjectHandle& kept,
                           std::function<void()> arrived);
    // Home with a time-out, for the balls that burst when they have not
    // arrived in time: `timedOut` runs after `seconds` of game time unless
    // StopBall comes first (the id is kept in `timeOut`); plays
    // "wizard_ball". False, and nothing started, as Home.
    static bool HomeBall(Component& shot, TargetMove* move, GameObject* target, std::function<void()> arrived,
                         std::function<void()> timedOut, float seconds, uint32_t& timeOut);
    // The time-out cancelled and the flight stopped.
    static void StopBall(Component& shot, TargetMove* move, uint32_t& timeOut);
    // A pooled effect of the template name at `at`; nothing for an empty name.
    static void Burst(std::string_view effect, Vector3 at);
};

} // namespace lw
