/*
 * Writes a sprite name into an Image, falling back to the object's own Image and keeping it.
 */
#include "shell/ImageSprite.h"

#include "platform/GameObject.h"

namespace lw {

void ImageSprite::Setup(std::string_view sprite) {
    if (!image)
        image = Handle<Image>(gameObject()->GetComponent<Image>());
    if (Image* img = image.Get())
        img->sprite.assign(sprite);
}

} // namespace lw
