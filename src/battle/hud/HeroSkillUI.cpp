#include "battle/hud/HeroSkillUI.h"

#include "battle/core/IHeroSkillUI.h"
#include "battle/hud/HeroUI.h"
#include "data/HeroDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"

#include <vector>

namespace lw {

void HeroSkillUI::Setup(const HeroDatabase* data, HeroUI* slot) {
    gameObject()->SetActive(data != nullptr);
    heroUI = Handle<HeroUI>(slot);
    if (!data)
        return;
    if (Image* i = icon.Get())
        i->sprite = data->iconMainSkill;
    // Kept between set-ups: a form swap in a warm battle allocates nothing.
    m_parts.clear();
    gameObject()->GetComponents<IHeroSkillUI>(m_parts);
    for (IHeroSkillUI* p : m_parts)
        p->Init(slot);
}

} // namespace lw
