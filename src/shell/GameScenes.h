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

namespace lw {

void RegisterGameSceneComponents();
void RegisterGameScenes();

} // namespace lw
