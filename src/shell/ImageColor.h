#pragma once
// Switches a UI image's colour among `colors` by index. The image is the one
// on the same object, found when the object wakes or on first use. An index
// outside the list is logged and changes nothing.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <vector>

namespace lw {

class ImageColor final : public Component {
public:
    std::vector<Color> colors;
    Handle<Image> image;

    void SetIndex(int index);

    void Awake() override;

    static void Reflect(Fields<ImageColor>& f) { f.Field("colors", &ImageColor::colors); }
};

} // namespace lw
