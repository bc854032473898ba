/*
 * Fills one equipment cell from an item record: Setup looks up the kind's icon, then writes the
 * level, worn mark, background and stars, passing over a widget that is not there.
 */
#include "shell/EquipmentPreview.h"

#include "data/EquipmentDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"

namespace lw {

void EquipmentPreview::Awake() {
    if (!star)
        star = Handle<EquipmentStar>(gameObject()->GetComponentInChildren<EquipmentStar>(true));
}

void EquipmentPreview::Setup(int key, const EquipmentRecord& item) {
    equipment = {key, item};
    if (const EquipmentDatabase* definition = ResourcesData::GetEquipmentDatabase(item.equipmentID))
        if (Image* icon = image.Get()) {
            icon->sprite = definition->icon;
            icon->SetNativeSize();
        }
    if (Text* t = levelText.Get())
        t->text = "Lv." + std::to_string(item.level);
    if (GameObject* worn = equippedObj.Get())
        worn->SetActive(item.used);
    // Clamped before use, so rank - 1 cannot fall below 0; rank 3 takes bgs[2] if bgs has at least
    // three names.
    int rank = ClampEquipmentRank(item.rank);
    if (Image* bg = bgImage.Get(); bg && size_t(rank) <= bgs.size())
        bg->sprite = bgs[size_t(rank - 1)];
    if (EquipmentStar* s = star.Get())
        s->Setup(rank);
}

} // namespace lw
