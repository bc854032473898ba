#pragma once
// Switches a UI image's sprite among `sprs` by index (tab buttons, medals,
// the speed button), resizing the image to the sprite's own size when
// `updateImage` is set. The image is the one on the same object, found
// when the object wakes. An index outside the list is logged and changes
// nothing.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace lw {

class ImageUI final : public Component {
public:
    bool updateImage = true;
    std::vector<std::string> sprs;
    Handle<Image> image;

    void SetIndex(int index);

    void Awake() override;

    static void Reflect(Fields<ImageUI>& f) {
        f.Field("updateImage", &ImageUI::updateImage).Field("sprs", &ImageUI::sprs);
    }
};

} // namespace lw
