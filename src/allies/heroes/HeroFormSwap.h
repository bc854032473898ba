#pragma once
// One step of a hero's change of form (Spiderman to Vernom and back, Wukong
// to the Gorilla and back): the slot makes the other form where `self`
// stands (HeroUI::ReplaceHero keeps the pet, the facing and the charges),
// and the new form takes over `self`'s stand point and target.
//
// Returns the new form, or null when the slot made none (an unknown source)
// or kept `self`. Frame loop only.

#include <string_view>

namespace lw {

class GameObject;
class HeroUI;

GameObject* SwapHeroForm(HeroUI& slot, GameObject& self, std::string_view source);

} // namespace lw
