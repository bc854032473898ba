/*
 * Changes an image's sprite behind a short flash driven by a coroutine. SetSprite leaves the new
 * name in spriteTarget and the coroutine takes it at the peak, so that member is the link between
 * them. A new request stops the running flash first, so two coroutines never write the brightness
 * together.
 */
#include "meta/ImageSmooth.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "shell/ImageMaterial.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kImageSmoothBrightness = "_BrightnessAmount";

float ImageSmoothTowards(float from, float to, float step) {
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}

} // namespace

void ImageSmooth::Awake() {
    m_material = Handle<ImageMaterial>(gameObject()->GetComponent<ImageMaterial>());
}

// Looks the component up again while the handle is empty, so calls arriving before Awake work too.
ImageMaterial* ImageSmooth::material() {
    if (!m_material)
        m_material = Handle<ImageMaterial>(gameObject()->GetComponent<ImageMaterial>());
    return m_material.Get();
}

Image* ImageSmooth::image() {
    ImageMaterial* m = material();
    return m ? m->image() : gameObject()->GetComponent<Image>();
}

void ImageSmooth::OnEnable() {
    if (spriteTarget) {
        // Copied because SetSprite takes a reference and may reset spriteTarget, which would
        // destroy the very string it is reading.
        const std::string waiting = *spriteTarget;
        SetSprite(waiting);
    }
}

void ImageSmooth::SetSprite(const std::string& sprite) {
    if (m_flash)
        StopCoroutine(m_flash);
    m_flash = {};
    if (gameObject()->activeInHierarchy()) {
        spriteTarget = sprite;
        Restart(true);
        return;
    }
    spriteTarget.reset();
    if (Image* i = image())
        i->sprite = sprite;
}

void ImageSmooth::Highlight() {
    if (!gameObject()->activeInHierarchy())
        return;
    if (m_flash)
        StopCoroutine(m_flash);
    Restart(false);
}

void ImageSmooth::Restart(bool withSprite) {
    m_flash = StartCoroutine(IEFlash(withSprite));
}

Routine ImageSmooth::IEFlash(bool withSprite) {
    ImageMaterial* m = material();
    // Starts from the present brightness, so an interrupted flash continues without a jump. With
    // frames of 0.1 s the step is 3: 1, 4, 5 going up, then 2 and 1 coming down.
    float b = m ? m->GetFloat(kImageSmoothBrightness) : 1;
    while (b < kPeak) {
        b = ImageSmoothTowards(b, kPeak, kSpeed * Time::deltaTime());
        if (ImageMaterial* now = material())
            now->SetFloat(kImageSmoothBrightness, b);
        // No wait once the peak is reached, so the sprite changes in that same frame.
        if (b < kPeak)
            co_await WaitNextFrame{};
    }
    if (withSprite && spriteTarget) {
        if (Image* i = image())
            i->sprite = *spriteTarget;
        spriteTarget.reset();
    }
    while (b > 1) {
        // Waiting before the first step down lets the peak stay for a frame.
        co_await WaitNextFrame{};
        b = ImageSmoothTowards(b, 1, kSpeed * Time::deltaTime());
        if (ImageMaterial* now = material())
            now->SetFloat(kImageSmoothBrightness, b);
    }
    m_flash = {};
}

void ImageSmooth::SetGray(bool gray) {
    if (ImageMaterial* m = material())
        m->SetFloat("_EffectAmount", gray ? 1.f : 0.f);
    if (Image* i = image())
        i->color = gray ? Color{0.8f, 0.8f, 0.8f, 1} : Color{1, 1, 1, 1};
}

} // namespace lw
