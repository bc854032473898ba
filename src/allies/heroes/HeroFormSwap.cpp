/*
 * Carries a hero's stand point and target across a change of form. Both are read from the old form
 * before the slot replaces it, then written to the new form's attack.
 */
#include "allies/heroes/HeroFormSwap.h"

#include "allies/Ally_Attack.h"
#include "battle/hud/HeroUI.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace lw {

GameObject* SwapHeroForm(HeroUI& slot, GameObject& self, std::string_view source) {
    const Vector3 here = self.transform().position();
    const Ally_Attack* attack = self.GetComponent<Ally_Attack>();
    const Vector3 stand = attack ? attack->posStand : here;
    // Held as a handle across the replacement and resolved again only when the new form takes it.
    const ObjectHandle target(attack ? attack->target() : nullptr);
    slot.ReplaceHero(source, here);
    GameObject* next = slot.hero.Get();
    if (!next || next == &self)
        return nullptr;
    if (Ally_Attack* nextAttack = next->GetComponent<Ally_Attack>()) {
        nextAttack->posStand = stand;
        nextAttack->target(target.Get());
    }
    return next;
}

} // namespace lw
