/*
 * Puts one of the listed sprite names on the Image that Awake found; while that handle is unset, a
 * valid index changes nothing.
 */
#include "shell/ImageUI.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void ImageUI::Awake() {
    image = Handle<Image>(gameObject()->GetComponent<Image>());
}

void ImageUI::SetIndex(int index) {
    if (index < 0 || size_t(index) >= sprs.size()) {
        LW_LOG_ERROR("sprite " + std::to_string(index) + " asked of '" + gameObject()->Path() + "', which has " +
                     std::to_string(sprs.size()));
        return;
    }
    Image* img = image.Get();
    if (!img)
        return;
    // The sprite goes in first because SetNativeSize sizes the image from it.
    img->sprite = sprs[size_t(index)];
    if (updateImage)
        img->SetNativeSize();
}

} // namespace lw
