#pragma once
// The hero board: the hero list and panel, the skill, skin and property
// tables and the pet list.
//
// RegisterHeroBoardComponents: registers the component types and button
// methods the board's template names and adds the board and its small
// tooltip popup to the menu (AddMenuPart, AddPopupPart). Called by
// RegisterMetaComponents.

namespace lw {

void RegisterHeroBoardComponents();

} // namespace lw
