#pragma once
// One row of the enemy preview: an enemy kind's icon and how many come.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class EnemyItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> countText;

    void Setup(const std::string& iconSpr, int count);

    static void Reflect(Fields<EnemyItem>& f) {
        f.Field("icon", &EnemyItem::icon).Field("countText", &EnemyItem::countText);
    }
};

} // namespace lw
