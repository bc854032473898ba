/*
 * Collects the HUD's hero slots and deals the lineup out to them. Awake must gather the slots
 * before Start calls Setup; the static getters then serve other code through the registered
 * instance.
 */
#include "battle/hud/HeroTable.h"

#include "battle/hud/HeroUI.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

namespace lw {

HeroTable* HeroTable::Instance() {
    return SceneInstance<HeroTable>::Get();
}

void HeroTable::Awake() {
    SceneInstance<HeroTable>::Set(this);
    std::vector<HeroUI*> slots;
    // Inactive slots are included because a slot without a hero is switched off, yet may be set up
    // later.
    gameObject()->GetComponentsInChildren<HeroUI>(slots, true);
    heroUIs.clear();
    for (HeroUI* s : slots)
        heroUIs.push_back(Handle<HeroUI>(s));
}

void HeroTable::Start() {
    Setup(GameSetup::heroesUsed());
}

void HeroTable::OnDestroy() {
    SceneInstance<HeroTable>::Clear(this);
}

void HeroTable::Setup(const std::vector<HeroID>& heroes) {
    for (size_t i = 0; i < heroUIs.size(); ++i) {
        HeroUI* slot = heroUIs[i].Get();
        if (!slot)
            continue;
        // Stays null beyond the lineup or for an unknown hero, so the slot is emptied rather than
        // keeping its former hero.
        const HeroDatabase* data = nullptr;
        if (i < heroes.size()) {
            data = ResourcesData::GetHeroDatabase(heroes[i]);
            if (!data)
                LW_LOG_ERROR("the lineup names a hero without a definition");
        }
        slot->Setup(data);
    }
}

HeroUI* HeroTable::GetHeroUI(int index) {
    const std::vector<Handle<HeroUI>>& slots = GetHeroUIs();
    if (!LW_CHECK(index >= 1 && index <= int(slots.size())))
        return nullptr;
    // Index 1 is heroUIs[0].
    return slots[size_t(index - 1)].Get();
}

const std::vector<Handle<HeroUI>>& HeroTable::GetHeroUIs() {
    // Gives callers a valid empty list to refer to when no table exists.
    static const std::vector<Handle<HeroUI>> none;
    HeroTable* t = Instance();
    return t ? t->heroUIs : none;
}

} // namespace lw
