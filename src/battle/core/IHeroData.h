#pragma once
// The hero's side of the hand-off with its HUD slot: the definition the
// hero was made from and the slot that owns it. The hero's data component
// (in the allies) implements it; the HUD writes the slot each time it sets
// the hero up.

namespace lw {

class HeroDatabase;
class HeroUI;

class IHeroData {
public:
    virtual ~IHeroData() = default;
    // Null for a hero object whose template no definition handed out.
    virtual const HeroDatabase* heroDatabase() const = 0;
    virtual HeroUI* heroUI() const = 0;
    virtual void heroUI(HeroUI* slot) = 0;
};

} // namespace lw
