#pragma once
// The menu's timed offers, the shop and the VIP board: registers the
// component types and button methods their templates name and adds their
// boards to the menu (AddMenuPart), with the part that joins the menu's
// promotion and beginner buttons to their boards (MenuOfferLinks). Called by
// RegisterMetaComponents.

namespace lw {

void RegisterOfferComponents();

} // namespace lw
