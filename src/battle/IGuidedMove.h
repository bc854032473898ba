#pragma once
// The guided move of a unit that a tutorial walks the player through (the
// story ally sent to its spot, a hero shown how to move). The stage scripts
// install their own form with the talk, the hand hint and the frozen game;
// until then the plain form below serves.
//
// Contract
// - MoveHero(unit, goal, pauseWhileHint) returns a routine for the caller
//   to await (`co_await GuidedMove().MoveHero(...)`); it ends once the move
//   is over. goal is a map point (z = y).
// - The plain form shows no hint, so pauseWhileHint changes nothing: it
//   orders the unit's motor (IMovement::SetDestination, speed factor 1)
//   and ends when the motor reports the move over (arrived or not), or at
//   once when the unit is gone, switched off or has no motor that can move.
//   A later order given to the unit in between replaces this one, whose
//   report then never comes: the routine waits on until the unit is gone
//   or the caller stops it.
// - GuidedMove() is the installed form, the plain one when none is.
// Frame loop only; a guided move is a tutorial step, not per-frame work.

#include "platform/Math.h"
#include "platform/Routine.h"

namespace lw {

class GameObject;

class IGuidedMove {
public:
    virtual ~IGuidedMove() = default;
    virtual Routine MoveHero(GameObject* unit, Vector3 goal, bool pauseWhileHint);
};

IGuidedMove& GuidedMove();
// Installs the form (not owned; null restores the plain one).
void SetGuidedMove(IGuidedMove* guide);

} // namespace lw
