#pragma once
// What the lesson steps share of the battle's switches.
//
// - FreezeBattle(frozen): the lesson's freeze of game time (the battle
//   state's tutorial flag, which reapplies the time scale); nothing without
//   a battle state.
// - CameraViewMoving(): a scripted camera move runs (false without a mover),
//   for the steps that wait for their zoom.
// - LessonPieces(): the HUD's "Tutorial" object (the bubbles, the hand and
//   the handles), made there from the "scripts/Tutorial" template when the
//   HUD has none; null (logged) without a HUD or a template.
// Frame loop only.

namespace lw {

void FreezeBattle(bool frozen);
bool CameraViewMoving();

class GameObject;
GameObject* LessonPieces();

} // namespace lw
