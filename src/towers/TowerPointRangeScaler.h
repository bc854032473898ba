#pragma once
// The ring that grows from the old range to the new one after a build or an
// upgrade (20 units per second of game time), then fades out over 1 s and
// hides. A restart mid-fade begins at full opacity again.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class SpriteRenderer;

class TowerPointRangeScaler final : public Component {
public:
    static constexpr float kGrowSpeed = 20;

    Handle<SpriteRenderer> spriteRenderer;

    void SetRange(float origin, float target);

    void Awake() override;

    static void Reflect(Fields<TowerPointRangeScaler>&) {}

private:
    Routine IEScale(float origin, float target);
};

} // namespace lw
