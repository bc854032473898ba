#pragma once
// The game's three scenes, "GameStart", "GameMenu" and "GamePlay", built
// from the templates under assets/templates/shell/: the cameras, the
// scene's screen (StartScreen, MenuScreen, PlayScreen), the popups with the
// busy overlay ("Popups") and the loading overlay ("LoadingOverlay"), in
// that order; and what the first scene's load sets up.
//
// RegisterGameScenes, called once after the engine is made (a new engine
// forgets scenes' run-on-load hooks): registers the components that the
// scenes' templates name (RegisterGameSceneComponents), installs the shell's
// services for the game data, gives the sign-in stand-in the developer test
// user when GameSettings.testService is on (developer builds only), and
// registers the scenes and the run-on-load hooks (frame rate, first-open
// time, the event bus's scene-unload subscription, the persistent audio
// manager).
//
// AddScenePart(scene, part, parentPath): the upper layers' own boards and
// popups of a scene (their components are not the shell's). Each part is
// made after the scene's own parts, under the object at `parentPath` (from
// the scene's roots, "MenuScreen/Canvas/Boards"); a part made under a board
// registry becomes one of its boards, under the popup manager one of its
// popups (drawn below the shell's notices). A part whose parent is missing
// or that does not build is logged and skipped. Call before the scene loads.

#include <string>

namespace lw {

void RegisterGameSceneComponents();
void RegisterGameScenes();
void AddScenePart(std::string scene, std::string part, std::string parentPath);

} // namespace lw
