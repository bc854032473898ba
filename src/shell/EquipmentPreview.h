#pragma once
// One owned equipment item: its kind's icon at native size, "Lv.<level>",
// the worn mark, and the background and star row of its rank (1-5; another
// rank is logged and clamped).

#include "data/EquipmentRecord.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/EquipmentStar.h"

#include <string>
#include <utility>
#include <vector>

namespace lw {

class EquipmentPreview final : public Component {
public:
    Handle<Image> image;
    Handle<Image> bgImage;
    Handle<Text> levelText;
    ObjectHandle equippedObj;
    std::vector<std::string> bgs;
    Handle<EquipmentStar> star;
    // The entry shown: its key in the hero's items and the item.
    std::pair<int, EquipmentRecord> equipment{};

    void Setup(int key, const EquipmentRecord& item);
    void Awake() override;

    static void Reflect(Fields<EquipmentPreview>& f) {
        f.Field("image", &EquipmentPreview::image)
            .Field("bgImage", &EquipmentPreview::bgImage)
            .Field("levelText", &EquipmentPreview::levelText)
            .Field("equippedObj", &EquipmentPreview::equippedObj)
            .Field("bgs", &EquipmentPreview::bgs);
    }
};

} // namespace lw
