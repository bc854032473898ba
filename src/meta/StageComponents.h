#pragma once
// The menu's way into normal battles: the world map (its worlds, stage and
// boss markers, intro zoom and world chooser), the stage board with its
// team and items pages, and the introduction boards.
//
// RegisterStageComponents: registers the component types and button
// methods their templates name and adds the world map, the boards and the
// star-requirement popup to the menu (AddMenuPart, AddPopupPart). Called by
// RegisterMetaComponents.

namespace lw {

void RegisterStageComponents();

} // namespace lw
