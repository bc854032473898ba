#pragma once
// The battle's guided walk of a unit: a stage's tutorial may show the
// player where to send a unit (freeze the game, show a hint from the unit
// to the goal, wait for the player's move order); the battle itself only
// knows this interface and its plain form.
//
// Contract
// - MoveHero(unit, goal, pause) is a routine the caller awaits; it ends
//   when the walk is over (the unit stopped, or is gone or cannot move).
// - The plain form (the base) shows no hint, so `pause` changes nothing: it
//   orders the unit's motor (IMovement::SetDestination, speed factor 1) and
//   ends when the motor reports the move over (arrived or not), or at once
//   when the unit is gone, switched off or has no motor that can move. A
//   later order given to the unit in between replaces this one, whose report
//   then never comes: the routine waits on until the unit is gone or the
//   caller stops it.
// - Instance() is the installed handler, or the plain form when none is.
//   An installed handler must outlive its installation (Install(nullptr)
//   before it dies).
// Frame loop only.

#include "platform/Math.h"
#include "platform/Routine.h"

namespace lw {

class GameObject;

class GamePlay_Tutorials_HeroHandle {
public:
    virtual ~GamePlay_Tutorials_HeroHandle() = default;

    virtual Routine MoveHero(GameObject* unit, Vector3 goal, bool pause);

    static GamePlay_Tutorials_HeroHandle& Instance();
    static void Install(GamePlay_Tutorials_HeroHandle* handler);
};

} // namespace lw
