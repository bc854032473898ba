/*
 * Fills a reward's picture, count and star, passing over whichever of the three widgets is not
 * there.
 */
#include "battle/boards/RewardCell.h"

#include "data/Gift.h"
#include "platform/GameObject.h"

namespace lw {

void RewardCell::Setup(const Gift& gift, bool requireStar) {
    // The prefabs string names the picture when it is set; otherwise the gift's name does.
    Setup(gift.prefabs.empty() ? gift.name : gift.prefabs, gift.count, requireStar);
}

void RewardCell::Setup(const std::string& sprite, int count, bool requireStar) {
    if (Image* i = icon.Get())
        i->sprite = sprite;
    if (Text* t = countText.Get())
        t->text = "x" + std::to_string(count);
    if (GameObject* s = starMark.Get())
        s->SetActive(requireStar);
}

} // namespace lw
