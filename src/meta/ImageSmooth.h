#pragma once
// An image that changes its sprite under a brightness flash: the brightness
// ("_BrightnessAmount" of its ImageMaterial) rises to kPeak, the new sprite
// is shown at that peak, and it falls back to 1. Grey ("_EffectAmount")
// marks a locked look.
//
// Contract
// - SetSprite(s) stops the running flash. Active in the scene: the flash
//   starts and s is shown at its peak (kept in spriteTarget until then).
//   Inactive: s is shown at once. An image enabled with a sprite waiting
//   runs SetSprite with it.
// - Highlight(): when active, restarts the flash without a sprite change.
// - The flash moves the brightness by kSpeed × the scaled frame time, never
//   past its target, so it always lands on kPeak and ends at 1.
// - SetGray(g): "_EffectAmount" 1 and colour (0.8, 0.8, 0.8, 1) when g;
//   0 and white otherwise.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <optional>
#include <string>

namespace lw {

class Image;
class ImageMaterial;

class ImageSmooth final : public Component {
public:
    static constexpr float kPeak = 5;
    static constexpr float kSpeed = 30;

    std::optional<std::string> spriteTarget;

    Image* image();
    void SetSprite(const std::string& sprite);
    void Highlight();
    void SetGray(bool gray);

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<ImageSmooth>&) {}

private:
    ImageMaterial* material();
    void Restart(bool withSprite);
    Routine IEFlash(bool withSprite);
    RoutineHandle m_flash;
    Handle<ImageMaterial> m_material;
};

} // namespace lw
