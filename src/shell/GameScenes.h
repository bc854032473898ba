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
// AddMenuPart: a template that a layer above the shell adds to the menu
// (its boards, its menu buttons), included under the object at `parentPath`
// of the menu screen ("Canvas/Boards", "Canvas"; "" is the screen's root) as
// the child `name` (after the other children, or just before the child
// `before` when there is one, so that a button stays under the boards, or
// the world under the canvas), before the menu is built, so
// that the board registry finds its boards when it wakes. A path the menu
// screen lacks is logged and the part left out. Adding a part of the same
// parent and name again changes nothing. Parts stay until ClearMenuParts.
//
// AddPopupPart: the same for a popup of a layer above the shell, included
// inactive in every scene's popups (under "Canvas/PopupManager", before the
// shell's notices, so that a notice opened from it shows above it), so that
// the popup manager registers it when it wakes.

#include <string>

namespace lw {

void RegisterGameSceneComponents();
void RegisterGameScenes();
void AddMenuPart(std::string parentPath, std::string templateName, std::string name, bool active,
                 std::string before = {});
void AddPopupPart(std::string templateName, std::string name);
void ClearMenuParts();

} // namespace lw
