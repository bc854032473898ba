#pragma once
// A hero's experience bar: the level number, the fill and "{0}/{1}".
//
// - Setup(level, expCurrent, expMax): the level into `levelText`, the fill
//   expCurrent / expMax by float division (clamped to 0..1; a full bar when
//   expMax is 0 or less, a level that needs no points) and
//   "expCurrent/expMax" into `processText`. A fill image without a sprite
//   is drawn as a bar stretched from its left anchor.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lw {

class HeroProcess final : public Component {
public:
    Handle<Text> levelText;
    Handle<Image> fillImage;
    Handle<Text> processText;

    void Setup(int level, int expCurrent, int expMax);
    float fill() const { return m_fill; }

    static float Fill(int expCurrent, int expMax);

    static void Reflect(Fields<HeroProcess>& f) {
        f.Field("levelText", &HeroProcess::levelText)
            .Field("fillImage", &HeroProcess::fillImage)
            .Field("processText", &HeroProcess::processText);
    }

private:
    float m_fill = 0;
};

} // namespace lw
