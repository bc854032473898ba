#pragma once
// The player's own corner of the menu: settings and small boards, the ad
// reward box and purchases; and, through RegisterStageComponents, the world
// map, the stage board and the introduction boards.
//
// - RegisterMetaComponents: registers the component types and button methods
//   that the menu templates of these boards name, and adds the boards and
//   the menu's settings and ad reward buttons to the menu (AddMenuPart). The
//   game calls it with the other registrations, before the first scene loads.
// - InstallMetaServices: the purchase store chosen by the services settings
//   ("purchases": automatic is, in a developer build, the stand-in store
//   screen in a window and the script headless; in any other build no store,
//   so every purchase answers unavailable), the products and their grants,
//   the persistent "Purchase-System" made after the first scene loads (it
//   grants what a stopped game left owed), the meta services of the game
//   data (a hero reward fills the open new-hero board) and the arena board's
//   league (the cloud's arena operations). UninstallMetaServices undoes it
//   while the engine still lives.

namespace lw {

void RegisterMetaComponents();
void InstallMetaServices(bool developerBuild);
void UninstallMetaServices();

} // namespace lw
