#pragma once
// One hero's row of the equipment-collection board: the avatar and one
// cell per piece picked up, cells reused from earlier openings.

#include "data/EquipmentRecord.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <vector>

namespace lw {

class HeroDatabase;

class EquipmentCollectionItem final : public Component {
public:
    Handle<Image> avatar;
    ObjectHandle equipmentItemSource;
    ObjectHandle equipmentItemParent;
    std::vector<ObjectHandle> pools;

    void Setup(const HeroDatabase* hero, const std::vector<EquipmentRecord>& equipments);
    int cellsShown() const;

    static void Reflect(Fields<EquipmentCollectionItem>& f) {
        f.Field("avatar", &EquipmentCollectionItem::avatar)
            .Field("equipmentItemSource", &EquipmentCollectionItem::equipmentItemSource)
            .Field("equipmentItemParent", &EquipmentCollectionItem::equipmentItemParent);
    }
};

} // namespace lw
