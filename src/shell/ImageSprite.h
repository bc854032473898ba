#pragma once
// Shows a sprite on a UI image (`image`, set in the scene; the image on the
// same object when unset).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string_view>

namespace lw {

class ImageSprite final : public Component {
public:
    Handle<Image> image;

    void Setup(std::string_view sprite);

    static void Reflect(Fields<ImageSprite>& f) { f.Field("image", &ImageSprite::image); }
};

} // namespace lw
