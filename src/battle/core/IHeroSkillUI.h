#pragma once
// A part of a hero slot's skill panel that follows the slot's current hero:
// HeroSkillUI::Setup calls Init(slot) on every one on the panel's object
// each time the slot sets a hero up or swaps its form.

namespace lw {

class HeroUI;

class IHeroSkillUI {
public:
    virtual ~IHeroSkillUI() = default;
    virtual void Init(HeroUI* slot) = 0;
};

} // namespace lw
