#pragma once
// What the lesson steps share of the battle's switches.
//
// - FreezeBattle(frozen): the lesson's freeze of game time (the battle
//   state's tutorial flag, which reapplies the time scale); nothing without
//   a battle state.
// - CameraViewMoving(): a scripted camera move runs (false without a mover),
//   for the steps that wait for their zoom.
// Frame loop only.

namespace lw {

void FreezeBattle(bool frozen);
bool CameraViewMoving();

} // namespace lw
