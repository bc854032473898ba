/*
 * Fills a slot from the hero it is given, showing the object again after an earlier null; without
 * avatars the previous picture stays.
 */
#include "meta/HeroRankDisplayItem.h"

#include "meta/ArenaUi.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

void HeroRankDisplayItem::Setup(const HeroDatabase* hero) {
    gameObject()->SetActive(hero != nullptr);
    if (!hero)
        return;
    if (ImageSprite* image = icon.Get(); image && !hero->avatars.empty())
        image->Setup(hero->avatars.front());
    ArenaSetText(levelText, std::to_string(hero->level()));
}

} // namespace lw
