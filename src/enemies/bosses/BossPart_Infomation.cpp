/*
 * Feeds the information panel from a unit that may be another object than the one tapped. Awake
 * settles which unit that is and caches its components; a tap then passes through Shown before the
 * panel opens and reads GetInformation.
 */
#include "enemies/bosses/BossPart_Infomation.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IVisible.h"
#include "battle/hud/CharacterInformation.h"
#include "data/ContentTexts.h"

#include <vector>

namespace lw {

void BossPart_Infomation::Awake() {
    Character_Infomation::Awake();
    GameObject* unit = part.Get();
    if (!unit)
        unit = gameObject();
    // Stored back so that Shown tests the same unit whose data and hp were cached.
    part = ObjectHandle(unit);
    base_Data = Handle<Base_Data>(unit->GetComponent<Base_Data>());
    healthy = Handle<Base_Healthy>(unit->GetComponent<Base_Healthy>());
}

bool BossPart_Infomation::Shown() const {
    const GameObject* unit = part.Get();
    const Base_Healthy* h = healthy.Get();
    if (!unit || !unit->activeInHierarchy() || !h || !h->IsLife())
        return false;
    // The parts are few and a tap is rare: the list is built per tap.
    std::vector<IVisible*> visibles;
    unit->GetComponents<IVisible>(visibles);
    // A unit without any IVisible leaves the list empty and counts as visible.
    for (const IVisible* v : visibles)
        if (!v->IsVisible())
            return false;
    return true;
}

CharacterInfo BossPart_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    info.icon = icon;
    info.name = ContentTexts::Get(partName);
    // Without a health component the hp figures stay as the base class gave them.
    if (const Base_Healthy* h = healthy.Get()) {
        info.maxHp = h->maxHp();
        info.hp = h->currentHp();
    }
    return info;
}

void BossPart_Infomation::OnPointerClick(PointerEventData&) {
    if (Shown())
        CharacterInformation::ShowInfo(*this);
}

} // namespace lw
