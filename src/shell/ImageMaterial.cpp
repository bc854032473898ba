/*
 * Passes named material values to the Image on the same object, which image() finds and keeps for
 * both accessors.
 */
#include "shell/ImageMaterial.h"

#include "platform/GameObject.h"

namespace lw {

Image* ImageMaterial::image() {
    // A handle that stopped resolving is looked up again, so a replaced Image is picked up.
    if (Image* found = i.Get())
        return found;
    i = Handle<Image>(gameObject()->GetComponent<Image>());
    return i.Get();
}

void ImageMaterial::SetFloat(std::string_view propertyName, float value) {
    Image* img = image();
    if (!img)
        return;
    img->SetEnabled(false);
    img->SetMaterialFloat(propertyName, value);
    img->SetEnabled(true);
}

float ImageMaterial::GetFloat(std::string_view propertyName) {
    Image* img = image();
    return img ? img->GetMaterialFloat(propertyName) : 0.0f;
}

} // namespace lw
