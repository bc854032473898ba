/*
 * Fills one row with an icon and a count, skipping whichever of the two widgets is not set.
 */
#include "battle/core/EnemyItem.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lw {

void EnemyItem::Setup(const std::string& iconSpr, int count) {
    if (Image* i = icon.Get())
        i->sprite = iconSpr;
    if (Text* t = countText.Get())
        t->text = std::to_string(count);
}

} // namespace lw
