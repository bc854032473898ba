/*
 * Tints the Image on the same object with an entry of colors, checking the index before touching
 * the image.
 */
#include "shell/ImageColor.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <string>

namespace lw {

void ImageColor::Awake() {
    image = Handle<Image>(gameObject()->GetComponent<Image>());
}

void ImageColor::SetIndex(int index) {
    if (index < 0 || size_t(index) >= colors.size()) {
        LW_LOG_ERROR("colour " + std::to_string(index) + " asked of '" + gameObject()->Path() + "', which has " +
                     std::to_string(colors.size()));
        return;
    }
    // Covers a call that comes before Awake, or a handle that no longer resolves.
    if (!image)
        image = Handle<Image>(gameObject()->GetComponent<Image>());
    if (Image* img = image.Get())
        img->color = colors[size_t(index)];
}

} // namespace lw
