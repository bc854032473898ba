#pragma once
// The battle's lesson pieces (the talk, the hand and the handles of the
// "scripts/Tutorial" template) for the stage lessons that sit on their
// maps: the one in the scene, or a new one under the battle's HUD canvas.
//
// Contract
// - BattleTutorial(): the object carrying GamePlay_Tutorials_CharacterHandle
//   (inactive ones included); when the scene has none, "scripts/Tutorial"
//   instantiated under "HUD" of the battle controller's object. Null
//   (logged) without a battle controller or when the template does not
//   load. Call it when the lesson starts, not per frame.
// Frame loop only.

namespace lw {

class GameObject;

GameObject* BattleTutorial();

} // namespace lw
