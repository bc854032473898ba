#pragma once
// The skill button panel of a hero slot: shown exactly while the slot has a
// hero definition, with that definition's skill icon; each Setup hands the
// slot to every IHeroSkillUI on the panel's object (the charges, the button).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <vector>

namespace lw {

class HeroDatabase;
class HeroUI;
class IHeroSkillUI;

class HeroSkillUI : public Component {
public:
    Handle<Image> icon;
    Handle<HeroUI> heroUI;

    void Setup(const HeroDatabase* data, HeroUI* slot);

    static void Reflect(Fields<HeroSkillUI>& f) { f.Field("icon", &HeroSkillUI::icon); }

private:
    std::vector<IHeroSkillUI*> m_parts;
};

} // namespace lw
